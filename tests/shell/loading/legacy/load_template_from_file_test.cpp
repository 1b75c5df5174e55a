#include <gtest/gtest.h>

#include <string>

#include "platform/engine/engine.h"
#include "platform/engine/game_object.h"
#include "platform/engine/scene.h"
#include "shell/loading/legacy/legacy_task_recorder.h"
#include "shell/loading/legacy/load_template_from_file.h"
#include "shell/loading/legacy/loading_task_executor.h"
#include "shell/loading/legacy/loading_template_holder.h"
#include "support/engine_fixture.h"

namespace bw {
namespace {

using test::LegacyTaskRecorder;

class LoadTemplateFromFileTest : public test::EngineFixture {
protected:
    LoadTemplateFromFileTest() {
        engine::ObjectTemplates& templates = engine().templates();
        templates.registerTemplate("GlobalIcons", [this](engine::TemplateInstance&) { ++builtIcons; });
        templates.registerTemplate("GlobalIconsLoader", [](engine::TemplateInstance& instance) {
            instance.root->addComponent<LoadingTemplateHolder>()->templateName = "GlobalIcons";
        });
        templates.registerTemplate("PlainTemplate", [](engine::TemplateInstance&) {});
    }

    int countRoots(const std::string& name) {
        int count = 0;
        for (engine::Scene* scene : engine().scenes().loadedScenes()) {
            for (engine::GameObject* root : scene->rootObjects()) count += root->name() == name ? 1 : 0;
        }
        return count;
    }

    int builtIcons = 0;
};

TEST_F(LoadTemplateFromFileTest, LoaderTemplateCreatesTheTemplateItHolds) {
    LegacyTaskRecorder recorder;
    LoadingTaskExecutor::execute(LoadTemplateFromFile::createLoadTemplate("GlobalIconsLoader"), recorder.percents(),
                                 recorder.done());
    EXPECT_EQ(recorder.completions, 1);
    EXPECT_EQ(recorder.reports, std::vector<std::int32_t>{100});
    EXPECT_EQ(builtIcons, 1);
    step();
    EXPECT_EQ(countRoots("GlobalIcons"), 1);
    EXPECT_EQ(countRoots("GlobalIconsLoader"), 0);
}

TEST_F(LoadTemplateFromFileTest, TemplateThatCannotBeLoadedIsLoggedAndStillFinishes) {
    for (const std::string name : {"PlainTemplate", "NoSuchTemplate"}) {
        LegacyTaskRecorder recorder;
        LoadingTaskExecutor::execute(LoadTemplateFromFile::createLoadTemplate(name), recorder.percents(),
                                     recorder.done());
        EXPECT_EQ(recorder.completions, 1) << name;
        EXPECT_TRUE(logContains("Can't load " + name, engine::LogLevel::Error)) << name;
    }
    EXPECT_EQ(builtIcons, 0);
}

TEST_F(LoadTemplateFromFileTest, SeveralLoadersRunAsOneList) {
    LegacyTaskRecorder recorder;
    LoadingTaskExecutor::execute(LoadTemplateFromFile::createLoadMultiple({"GlobalIconsLoader", "PlainTemplate"}),
                                 recorder.percents(), recorder.done());
    EXPECT_EQ(recorder.completions, 1);
    EXPECT_EQ(builtIcons, 1);
    EXPECT_EQ(recorder.reports.back(), 100);
}

}  // namespace
}  // namespace bw
