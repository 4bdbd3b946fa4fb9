/*
 * Checks that a list view creates cells for what is in view, reuses them while scrolling, and
 * tells a click from a drag. MakeList sets the template and the renderer before the item count,
 * since setting the count renders cells at once. The renderer and the cells' buttons record
 * indices, which the tests compare after sending input.
 */
#include "engine/ui/ListView.h"

#include "engine/ui/Button.h"
#include "engine/ui/UiTest.h"

using namespace engine;

namespace {

class ListViewTest : public UiTest {
protected:
    /// A list of 400 by 400 at the screen's bottom-left corner, with cells of 100 by 100.
    ListView& MakeList(const std::string& fields, int count) {
        content.Put("layouts/Cell.json", R"({"Rect": {"size": 100}, "Button": {}})");
        SceneObject& screen =
            Show(R"("/List": {"Rect": {"anchor": "BottomLeft", "size": 400}, "ListView": )" + fields + "}");
        ListView& list = screen.Child<ListView>("List");
        list.SetCellTemplate(content.Require<Template>("Cell"));
        list.SetRenderer(list, [this](int index, SceneObject& cell) {
            rendered.push_back(index);
            // A reused cell still has the handler of its former index, so without this one click
            // would report several items.
            cell.Require<Button>().onClick.Clear();
            cell.Require<Button>().onClick.Add(cell, [this, index] { clicked.push_back(index); });
        });
        list.SetItemCount(count);
        return list;
    }

    std::vector<int> rendered, clicked;
};

TEST_F(ListViewTest, RendersOnlyWhatComesIntoViewAndReusesCells) {
    ListView& list = MakeList("{}", 1000);
    EXPECT_THAT(rendered, testing::ElementsAre(0, 1, 2, 3));

    rendered.clear();
    // The pointer is beside the cells, which span x from 150 to 250, so the list itself has to
    // take the wheel.
    Send({.type = InputEvent::Type::Wheel, .position = {20, 200}, .wheel = -1});
    RunFrames(3);
    EXPECT_THAT(rendered, testing::ElementsAre(4, 5));
    EXPECT_EQ(list.CellAt(0), nullptr);

    list.ScrollTo(999);
    EXPECT_THAT(ScreenArea(*list.CellAt(999)), Covers(150, 0, 250, 100));
    // A view of 400 can touch five cells of 100 when it starts partway through one, and no more
    // are made for 1000 items.
    EXPECT_EQ(list.Object().Children().size(), 5u);

    rendered.clear();
    // Setting the same count again renders again. The list also returns from item 999 to its
    // start, as cell 0 is at the top.
    list.SetItemCount(2);
    list.SetItemCount(2);
    EXPECT_THAT(rendered, testing::ElementsAre(0, 1, 0, 1));
    EXPECT_THAT(ScreenArea(*list.CellAt(0)), Covers(150, 300, 250, 400));
    EXPECT_EQ(list.Object().GetAllInChildren<Button>().size(), 2u);
    EXPECT_EQ(UiSystem::Current().ObjectAt({200, 50}), nullptr) << "a short list lets presses through";
}

TEST_F(ListViewTest, ADragCancelsTheClickAndCoastsToTheEnd) {
    ListView& list = MakeList("{}", 8);
    Press({200, 50});
    // A shake of 5 units still counts as a click, here on cell 3 at the bottom.
    MoveTo({205, 55});
    Release({205, 55});
    EXPECT_THAT(clicked, testing::ElementsAre(3));

    Press({200, 50});
    for (float y : {100, 150, 200}) MoveTo({200, y});
    // The cell has moved by the full 150 units of the drag, with nothing lost at its start.
    EXPECT_THAT(CentreOf(*list.CellAt(3)), IsNear(Vec2(200, 200), 0.01f));
    Release({200, 200});
    RunFor(1);
    EXPECT_THAT(clicked, testing::ElementsAre(3));
    ASSERT_TRUE(list.CellAt(7));
    // Eight cells are 800 long, so coasting stops 400 in, with the last cell at the bottom.
    EXPECT_THAT(ScreenArea(*list.CellAt(7)), Covers(150, 0, 250, 100));
}

TEST_F(ListViewTest, GridsFillTheirLanesFirst) {
    ListView& down = MakeList(R"({"lanes": 3, "spacing": 10, "padding": 5})", 5);
    // Three lanes are 320 wide and start at 40. Cell 3 opens the second row, whose top is 400 - 5
    // - 100 - 10 = 285.
    EXPECT_THAT(ScreenArea(*down.CellAt(3)), Covers(40, 185, 140, 285));

    ListView& sideways = MakeList(R"({"direction": "Horizontal", "lanes": 2, "align": "BottomLeft"})", 20);
    Press({250, 50});
    MoveTo({200, 50});
    // Lanes fill downwards, so cell 3 is the lower one in the second column, and the drag takes it
    // from 100 to 50.
    EXPECT_THAT(ScreenArea(*sideways.CellAt(3)), Covers(50, 0, 150, 100));
}

}  // namespace
