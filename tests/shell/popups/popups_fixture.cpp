/*
 * Fills the scene registry before a test body runs, so pop-ups can be opened by name; these take
 * the default middle-rectangle size.
 */
#include "shell/popups/popups_fixture.h"

#include "shell/popups/message_pop_up_designs.h"

namespace bw::test {

PopUpsTest::PopUpsTest() {
    registerScene<BakingScene>("Baking");
    registerPopUp<PlainPopUp>("PlainPopUp");
    registerPopUp<OtherPopUp>("OtherPopUp");
    registerPopUp<PatientPopUp>("PatientPopUp");
    registerPopUp<TimedPopUp>("TimedPopUp");
    registerMessagePopUpDesigns(engine().scenes());
}

}  // namespace bw::test
