// One frame of typing a 200-letter phrase into the big dialogue's label: the cut after the letters shown, the
// label's new text and its layout; and the fit of the label to a whole phrase, done once per phrase.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "platform/engine/engine.h"
#include "platform/engine/game_object.h"
#include "platform/engine/log.h"
#include "platform/render/headless_backend.h"
#include "platform/render/renderer.h"
#include "platform/ui/label.h"
#include "platform/ui/ui_root.h"
#include "platform/ui/ui_system.h"
#include "screens/story/dialogues/dialog_phrase_parser.h"

namespace bw {
namespace {

// 200 letters in runs of four colours with a few pauses.
std::string longPhrase() {
    std::string text;
    const char* words[] = {"garden ", "*1*flowers** ", "fence| ", "*3*pond** "};
    const int lengths[] = {7, 8, 6, 5};
    int letters = 0;
    for (int i = 0; letters + lengths[i % 4] <= 200; ++i) {
        text += words[i % 4];
        letters += lengths[i % 4];
    }
    text.append(static_cast<std::size_t>(200 - letters), 'a');
    return text;
}

struct TypingScene {
    TypingScene()
        : renderer(std::make_unique<render::HeadlessBackend>(540, 960), render::RendererOptions{}),
          ui(engine, renderer) {
        engine::Log::setStderrEnabled(false);
        root = engine::GameObject::create("UI Root");
        ui::addUiRoot(*root);
        label = engine::GameObject::create("Text", root)->addComponent<ui::Label>();
        label->setSize(930, 290);
        label->setFontSize(56);
        label->setOverflow(ui::Overflow::ClampContent);
    }

    engine::Engine engine;
    render::Renderer renderer;
    ui::UiSystem ui;
    engine::GameObject* root = nullptr;
    ui::Label* label = nullptr;
    MDialogPhraseParser phrase{longPhrase(), MDialogPhraseParser::Mode::BracketTags, DialogNames{"Mia", "Rex"}};
};

void BM_TypeOneLetterOfALongPhrase(benchmark::State& state) {
    TypingScene scene;
    int shown = 0;
    for (auto _ : state) {
        shown = shown % scene.phrase.getLength() + 1;
        scene.label->setText(scene.phrase.getFormattedPhrase(shown));
        benchmark::DoNotOptimize(scene.label->printedSize());
    }
    state.counters["letters"] = scene.phrase.getLength();
}
BENCHMARK(BM_TypeOneLetterOfALongPhrase);

void BM_FitTheLabelToALongPhrase(benchmark::State& state) {
    TypingScene scene;
    for (auto _ : state) {
        scene.label->setOverflow(ui::Overflow::ShrinkContent);
        scene.label->setFontSize(56);
        scene.label->setText(scene.phrase.getFullPhrase());
        benchmark::DoNotOptimize(scene.label->printedFontSize());
        scene.label->setOverflow(ui::Overflow::ClampContent);
    }
}
BENCHMARK(BM_FitTheLabelToALongPhrase);

}  // namespace
}  // namespace bw
