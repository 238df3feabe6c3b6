/*
 * Checks how boxes and grids place their child controls and size themselves to fit. Adding,
 * removing or moving a child lays out at once, while a plain field changed on a child is picked up
 * by the next layout or frame. Expected numbers follow from padding, spacing and child sizes.
 */
#include "UiTest.h"
#include "engine/ui/Grid.h"
#include "engine/ui/BoxContainer.h"

using engine::Container;
using engine::Control;
using engine::Grid;
using engine::BoxContainer;
using engine::Vec2;

class ContainerTest : public UiTest {};

TEST_F(ContainerTest, ColumnStacksAtOnceAndFitsItsHeight) {
    auto* box = add<BoxContainer>("Box", Vec2{300, 0});
    EXPECT_STREQ(box->type_name(), "VBox");
    box->spacing = 10;
    box->padding = 5;
    box->align = Container::Align::Center;
    auto* a = box->add<Control>("A", Vec2{100, 40});
    auto* b = box->add<Control>("B", Vec2{290, 60});
    // Centred across 300: A at (300 - 100) / 2 = 100, B at (300 - 290) / 2 = 5. B's y is 5 + 40 +
    // 10 = 55.
    EXPECT_EQ(a->position, (Vec2{100, 5}));
    EXPECT_EQ(b->position, (Vec2{5, 55}));
    EXPECT_DOUBLE_EQ(box->size.y, 5 + 40 + 10 + 60 + 5);

    b->size.y = 100;  // noticed on the next frame
    auto* c = box->add<Control>("C", Vec2{100, 10});
    EXPECT_EQ(c->position.y, 5 + 40 + 10 + 100 + 10);
    // A hidden child takes neither height nor spacing, so B moves up to the padding and C to 5 +
    // 100 + 10 = 115.
    a->visible = false;
    run_frames(1);
    EXPECT_EQ(b->position.y, 5);
    EXPECT_EQ(c->position.y, 115);

    c->queue_free();
    run_frames(1);
    EXPECT_DOUBLE_EQ(box->size.y, 110);
    box->remove_child(b).reset();
    // With B gone and A still hidden, just the two paddings remain.
    EXPECT_DOUBLE_EQ(box->size.y, 10);
}

TEST_F(ContainerTest, RowLinesUpAndLeavesOtherNodesAlone) {
    auto* row = add<BoxContainer>("Row", Vec2{}, BoxContainer::Axis::Row);
    EXPECT_STREQ(row->type_name(), "HBox");
    row->spacing = 8;
    auto* a = row->add<Control>("A", Vec2{50, 20});
    auto* loose = row->add<engine::Node>("Loose");
    loose->position = {999, 999};
    auto* b = row->add<Control>("B", Vec2{30, 40});
    EXPECT_EQ(a->position, (Vec2{0, 10}));  // centred in the 40 high row
    // B follows A directly at 50 + 8 = 58; the plain node between them takes no room and adds no
    // gap.
    EXPECT_EQ(b->position, (Vec2{58, 0}));
    EXPECT_EQ(loose->position, (Vec2{999, 999}));
    EXPECT_EQ(row->size, (Vec2{88, 40}));
    row->move_child(b, 0);
    EXPECT_EQ(b->position.x, 0);
    EXPECT_EQ(a->position.x, 38);
}

TEST_F(ContainerTest, GridFillsRowsOfColumns) {
    auto* grid = add<Grid>("Grid", 3, Vec2{100, 120});
    grid->spacing = 10;
    grid->row_spacing = 20;
    std::vector<Control*> cells;
    for (int i = 0; i < 7; ++i) cells.push_back(grid->add<Control>("C" + std::to_string(i), Vec2{100, 120}));
    EXPECT_EQ(cells[0]->position, (Vec2{0, 0}));
    EXPECT_EQ(cells[2]->position, (Vec2{220, 0}));
    EXPECT_EQ(cells[3]->position, (Vec2{0, 140}));
    EXPECT_EQ(cells[6]->position, (Vec2{0, 280}));
    EXPECT_EQ(grid->rows(), 3);
    // Three columns need 3 * 100 + 2 * 10 = 320, and seven cells fill three rows: 3 * 120 + 2 * 20
    // = 400.
    EXPECT_EQ(grid->size, (Vec2{320, 400}));

    // A smaller child is centred in its cell; cells default to the largest child.
    auto* auto_grid = add<Grid>("Auto", 2);
    auto_grid->spacing = 0;
    auto_grid->add<Control>("Big", Vec2{80, 80});
    auto* small = auto_grid->add<Control>("Small", Vec2{40, 20});
    EXPECT_EQ(auto_grid->cell(), (Vec2{80, 80}));
    // The second cell starts at x = 80, and centring adds (80 - 40) / 2 = 20 across and (80 - 20)
    // / 2 = 30 down.
    EXPECT_EQ(small->position, (Vec2{100, 30}));

    grid->columns = 0;  // nonsense columns: one column, no crash
    grid->layout();
    EXPECT_EQ(cells[1]->position, (Vec2{0, 140}));
}
