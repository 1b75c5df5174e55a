#pragma once

#include "core/subjects/subject_context.h"
#include "platform/async/cancellation.h"

namespace bw::SubjectExtensions {

// A token that is canceled when the context is next released. Each call registers one more action.
async::CancellationToken getCancellationToken(ISubjectContext& context);

}  // namespace bw::SubjectExtensions
