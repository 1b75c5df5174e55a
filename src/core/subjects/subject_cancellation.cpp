/*
 * Ties a cancellation token to a subscription context; the registered action shares ownership of
 * the source, which therefore outlives this call.
 */
#include "core/subjects/subject_cancellation.h"

#include <memory>

namespace bw::SubjectExtensions {

async::CancellationToken getCancellationToken(ISubjectContext& context) {
    auto source = std::make_shared<async::CancellationTokenSource>();
    context.registerSubscription([source] { source->cancel(); });
    return source->token();
}

}  // namespace bw::SubjectExtensions
