#pragma once

#include "platform/engine/component.h"

namespace bw {

class TasksView;

// What the task panel hosts: its task rows and its fixed widgets. The panel sorts them by order, highest
// first, once its first finish has run.
class TasksViewWidget : public engine::Component {
public:
    virtual void init(TasksView& parent) = 0;
    virtual int order() const = 0;
};

}  // namespace bw
