#pragma once

namespace bw {

// A scene that shows the sale icons (the town): it can rebuild them after an offer started.
class ISaleScene {
public:
    virtual ~ISaleScene() = default;
    virtual void initSaleButton() = 0;
};

}  // namespace bw
