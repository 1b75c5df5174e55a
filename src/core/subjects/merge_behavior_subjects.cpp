/*
 * Fans one handler out to several subjects by giving each a copy of it, through source pointers
 * that the merged subject does not own.
 */
#include "core/subjects/merge_behavior_subjects.h"

namespace bw {

void MergeSubjectsImplementation::subscribe(ISubjectContext* context, SubjectHandler<> handler, bool skipInitial) {
    for (ISubject<>* subject : subjects_) subject->subscribe(context, handler, skipInitial);
}

std::unique_ptr<ISubject<>> MergeBehaviorSubjects::mergeToSubject(std::vector<ISubject<>*> subjects) {
    return std::make_unique<MergeSubjectsImplementation>(std::move(subjects));
}

}  // namespace bw
