/*
 * Checks how a widget takes its size from a grid when that grid is repositioned. makeFitter wires
 * the widget, the grid and four unequal paddings together; a test then calls reposition on the
 * grid and reads the widget's size, the grid's offset or the effect on tables and anchors. The
 * last case has no grid and calls the handler directly.
 */
#include "platform/ui/grid.h"
#include "platform/ui/table.h"
#include "platform/ui/widget.h"
#include "platform/ui/widget_anchors.h"
#include "shell/widgets/shell_ui_test.h"
#include "shell/widgets/widget_size_fit_grid.h"

#include <gtest/gtest.h>

namespace bw::test {
namespace {

class WidgetSizeFitGridTest : public ShellUiTest {
protected:
    // A fitting widget holding a vertical grid of 120.7 x 40.5 cells with `rows` children, one of them inactive.
    WidgetSizeFitGrid& makeFitter(int rows) {
        engine::GameObject& object = child("fitter");
        object.setActive(false);
        widget = object.addComponent<ui::Widget>();
        widget->setSize(10, 10);
        engine::GameObject& gridObject = child("grid", 0, 0, &object);
        grid = gridObject.addComponent<ui::Grid>();
        grid->setArrangement(ui::GridArrangement::Vertical);
        grid->setCellSize(120.7f, 40.5f);
        // Row 0 is the inactive one, so with a single row the grid has no active child, yet the
        // expected height still includes its cell: 30 + 40 = 70.
        for (int i = 0; i < rows; ++i) child("row " + std::to_string(i), 0, 0, &gridObject).setActive(i != 0);
        auto* fitter = object.addComponent<WidgetSizeFitGrid>();
        fitter->_grid = grid;
        fitter->paddingTop = 10;
        fitter->paddingBottom = 20;
        fitter->paddingLeft = 6;
        fitter->paddingRight = 3;
        object.setActive(true);
        return *fitter;
    }

    ui::Widget* widget = nullptr;
    ui::Grid* grid = nullptr;
};

// Sizes are whole numbers although the cells are fractional. Cutting each cell separately would
// give 3 x 40 = 120 and a height of 150 instead of 151.
struct FitCase {
    int rows;
    int width;
    int height;
};

class FitCases : public WidgetSizeFitGridTest, public ::testing::WithParamInterface<FitCase> {};

TEST_P(FitCases, TheWidgetHoldsOneCellAcrossAndACellPerChildDownPlusThePaddings) {
    makeFitter(GetParam().rows);
    grid->reposition();
    EXPECT_EQ(widget->width(), GetParam().width);
    EXPECT_EQ(widget->height(), GetParam().height);
    // The grid moves by half the difference of opposite paddings, whatever the number of rows: (6
    // - 3) / 2 = 1.5 across and (20 - 10) / 2 = 5 in y.
    const engine::Vector3 gridAt = grid->transform().localPosition();
    EXPECT_FLOAT_EQ(gridAt.x, 1.5f);
    EXPECT_FLOAT_EQ(gridAt.y, 5.0f);
}

// Width 6 + 3 + 120; height 10 + 20 + the cells' height cut once (3 x 40.5 = 121.5 -> 121), inactive rows
// counted.
INSTANTIATE_TEST_SUITE_P(Rows, FitCases,
                         ::testing::Values(FitCase{0, 129, 30}, FitCase{1, 129, 70}, FitCase{3, 129, 151}));

TEST_F(WidgetSizeFitGridTest, AResizeRepositionsTheTablesAndPlacesTheWidgetByItsAnchors) {
    WidgetSizeFitGrid& fitter = makeFitter(2);
    int repositions = 0;
    auto* table = child("table").addComponent<ui::Table>();
    table->onReposition().add([&] { ++repositions; });
    // The second entry is an empty reference, which must be passed over without stopping the
    // resize.
    fitter.notifyTableOnResize = {table, engine::Ref<ui::Table>()};
    auto* anchors = fitter.gameObject().addComponent<ui::WidgetAnchors>();
    // No frame is stepped between adding the anchors and the check, so they have to be applied as
    // part of the resize. The fit alone would leave a width of 129.
    anchors->setUpdateMode(ui::AnchorUpdate::OnStart);
    anchors->setAnchor(&root(), 0, 0, -980, -1820);
    grid->reposition();
    EXPECT_EQ(repositions, 1);
    EXPECT_EQ(widget->width(), 100) << "the anchors have the last word";
}

TEST_F(WidgetSizeFitGridTest, WithoutAGridNothingChanges) {
    auto* fitter = child("lonely").addComponent<WidgetSizeFitGrid>();
    auto* lonely = fitter->gameObject().addComponent<ui::Widget>();
    lonely->setSize(10, 10);
    // There is no grid to raise the event, so the handler is called by hand.
    fitter->onGridChanged();
    EXPECT_EQ(lonely->width(), 10);
}

}  // namespace
}  // namespace bw::test
