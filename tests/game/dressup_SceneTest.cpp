// The dress-up room as a room: what it builds (in which order, for which bride, from which
// shared numbers), the frame's steps, the three groups of category buttons and their ends,
// every shelf's pages, and closing back to the group that was showing.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "SharedState.h"
#include "dressup_Fixture.h"

using namespace dressup;

// Drives a real dress-up room through the DressupTest fixture, then compares the room's nodes,
// pages and call logs with tables of expected values. Each test boots the game once; reopen builds
// a new room from the shared globals, so those are set beforehand. openShelf walks to the right
// group and taps the category's button, which works only while no shelf is open, so the tests
// close one shelf before opening the next. Whether category buttons and items are put away is
// judged by GameLayer::isParked, not by visibility.
TEST_F(DressupTest, TheRoomIsBuiltInItsOrderForTheChosenBrideFromTheSharedNumbers) {
    // Brides 0 and 9 stand for numbers outside 1 to 3: the room falls back to the body of bride 1,
    // but its eye whites come from dressbackeye1.png, not from bride 1's eye picture.
    struct Case { int bride; const char* body; const char* eyes; };
    const Case cases[] = {
        {1, "wedding_full_character4_ipad.png", "eye_back_full_ipad.png"},
        {2, "wedding_full_character3_ipad.png", "eye2_back_full_ipad.png"},
        {3, "wedding_full_character2_ipad.png", "eye3_back_full_ipad.png"},
        {0, "wedding_full_character4_ipad.png", "dressbackeye1.png"},
        {9, "wedding_full_character4_ipad.png", "dressbackeye1.png"},
    };
    boot();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bride);
        // The globals go in before reopen because the room picks its pictures while it is being
        // built. The four carry-over numbers all differ, so a layer that read its neighbour's
        // number would show the wrong file name below.
        char_color_check = c.bride;
        var_hair_pass = 5;
        var_crown_pass = 3;
        var_earring_pass = 0;
        var_nackless_pass = 12;
        reopen();
        EXPECT_EQ(room->bride->pictureFile(), c.body);
        EXPECT_EQ(room->eyeWhites->pictureFile(), c.eyes);
    }
    // From here on the checks look at the last of the five rooms, the one built for bride 9. An
    // unknown bride number does not disturb the outfit pictures.
    EXPECT_EQ(room->wearLayer(Hairstyles)->pictureFile(), "wedding_full_hair5_ipad.png");
    EXPECT_EQ(room->wearLayer(Crowns)->pictureFile(), "wedding_full_crown_ipad (3).png");
    // Zero is used as a picture number like the others and gives "(0)"; it is not replaced by 1.
    EXPECT_EQ(room->wearLayer(Earrings)->pictureFile(), "wedding_full_earring_ipad (0).png");
    EXPECT_EQ(room->wearLayer(Necklaces)->pictureFile(), "wedding_full_nacklaces12_ipad.png");
    // The test sets no shared number for these five categories, and each of them starts on its
    // picture 1.
    for (Category c : {Bracelets, Dresses, Flowers, Veils, Shoes})
        EXPECT_NE(room->wearLayer(c)->pictureFile().find("(1).png"), std::string::npos) << shelf(c).name;
    EXPECT_EQ(var_hair_pass, 5) << "the room keeps the carry-over state";

    // At equal z the order they were added in decides which draws on top.
    const std::vector<eng::Node*> order = {
        room->background, room->wearLayer(Veils), room->bride, room->eyeWhites, room->iris, room->eyebrows,
        room->lipsHighlight, room->glitterLips, room->eyeliner, room->blushA, room->blushB, room->shadow1,
        room->shadow4, room->eyelashes, room->shelfBoard, room->wearLayer(Bracelets), room->wearLayer(Shoes),
        room->wearLayer(Dresses), room->wearLayer(Necklaces), room->wearLayer(Hairstyles), room->wearLayer(Earrings),
        room->wearLayer(Flowers)};
    // Only the relative order is held: other children may lie between two listed nodes without
    // failing the test.
    const auto drawn = room->sortedChildren();
    long last = -1;
    for (size_t i = 0; i < order.size(); ++i) {
        // A listed node with another z would be sorted by that z, and its place in the list would
        // no longer say anything about when it was added.
        EXPECT_EQ(order[i]->getZOrder(), 0) << "element " << i;
        // For a node that is not among the children std::find returns end, so the index becomes
        // drawn.size(), which no later node can exceed.
        const long index = std::find(drawn.begin(), drawn.end(), order[i]) - drawn.begin();
        EXPECT_GT(index, last) << "element " << i;
        last = index;
    }
    // These nodes are the ones lifted off z 0, where the z value and not the order of adding
    // decides. The crown at 101, for instance, draws over the Veils button at 100 but under the
    // Dresses button at 130.
    struct Z { eng::Node* n; int z; };
    for (const Z& z : {Z{room->lips, 3}, Z{room->closeButton, 10}, Z{room->paintMenu, 50},
                       Z{room->wearLayer(Crowns), 101}, Z{room->pageDown, 100}, Z{room->groupUpMenu, 130},
                       Z{room->sparkleSystem(), 10}, Z{room->categoryMenu(Veils), 100},
                       Z{room->categoryMenu(Dresses), 130}, Z{item(Bracelets, 3).panel(), 110},
                       Z{item(Dresses, 3).panel(), 110}, Z{item(Shoes, 3).panel(), 170}})
        EXPECT_EQ(z.n->getZOrder(), z.z) << z.n->pictureFile();
    EXPECT_EQ(at(room->paintMenu), eng::Vec2(80, 800));
    EXPECT_EQ(at(room->wearLayer(Bracelets)), eng::Vec2(519, 489));
    EXPECT_EQ(at(room->wearLayer(Earrings)), eng::Vec2(384, 536));
    EXPECT_EQ(at(room->wearLayer(Crowns)), eng::Vec2(381, 532));
    // The sparkle system is parked but already active: it runs from the start and is merely kept
    // out of the picture.
    EXPECT_TRUE(GameLayer::isParked(room->sparkleSystem()));
    EXPECT_TRUE(room->sparkleSystem()->isActive());
    EXPECT_FALSE(room->pageDown->isVisible());
    EXPECT_TRUE(GameLayer::isParked(room->closeButton));
}

// Opens the room once with the music off and once with it on, and looks only at the calls each
// opening adds to the logs.
TEST_F(DressupTest, TheFrameReportsTheScreenStopsEffectsFollowsTheMusicAndQuietsThePromotion) {
    boot();
    for (int setting : {0, 1}) {
        SCOPED_TRACE(setting);
        music = setting;
        // The log lengths are taken just before reopen, so calls from boot or from the previous
        // round are cut off below.
        const size_t audioMark = audioCalls().size(), hostMark = hostMethods().size();
        reopen();
        const auto calls = audioCalls();
        const std::vector<std::string> since(calls.begin() + long(audioMark), calls.end());
        EXPECT_EQ(std::count(since.begin(), since.end(), "stopAllEffects"), 1);
        EXPECT_EQ(std::count(since.begin(), since.end(), setting ? "resumeMusic" : "pauseMusic"), 1);
        const auto methods = hostMethods();
        const std::vector<std::string> host(methods.begin() + long(hostMark), methods.end());
        // Comparing the whole list fixes the order of the three host calls and also rules out a
        // fourth.
        EXPECT_EQ(host, (std::vector<std::string>{"sendScreen", "mainScreenFalse", "hideMore"}));
    }
    const auto& log = director()->getHostCalls()->log();
    // The search runs from the end of the log, so it finds the sendScreen of the latest opening
    // rather than one sent earlier.
    const auto screen = std::find_if(log.rbegin(), log.rend(), [](const auto& c) { return c.method == "sendScreen"; });
    ASSERT_NE(screen, log.rend());
    EXPECT_EQ(screen->args, std::vector<std::string>{"Brindelle_dressup_girl1"});
}

// Walks the groups 1, 2, 3 and back to 1, and at both ends also calls the handlers directly.
TEST_F(DressupTest, TheGroupButtonsPageThreeGroupsAndDoNothingAtTheEnds) {
    openRoom();
    struct Step { int group; std::vector<Category> shown; bool up, down; };
    const Step groups[] = {
        {1, {Bracelets, Dresses, Hairstyles}, false, true},
        {2, {Necklaces, Earrings, Crowns}, true, true},
        {3, {Flowers, Veils, Shoes}, true, false},
    };
    auto expectGroup = [&](const Step& s) {
        SCOPED_TRACE(s.group);
        EXPECT_EQ(room->group(), s.group);
        // shownButtons lists categories in rising order, so each expected list has to be written
        // in that order too.
        EXPECT_EQ(shownButtons(), s.shown);
        for (Category c : s.shown) EXPECT_EQ(at(room->categoryMenu(c)), eng::Vec2(700, shelf(c).buttonY));
        EXPECT_EQ(!GameLayer::isParked(room->groupUpMenu), s.up);
        EXPECT_EQ(!GameLayer::isParked(room->groupDownMenu), s.down);
        if (s.up) { EXPECT_EQ(at(room->groupUpMenu), eng::Vec2(700, 900)); }
        if (s.down) { EXPECT_EQ(at(room->groupDownMenu), eng::Vec2(700, 100)); }
    };
    expectGroup(groups[0]);
    // The up button is parked in group 1, so the handler is called directly to reach its own check
    // for the end.
    room->method_previous();  // the first group has no group before it: its buttons stay
    expectGroup(groups[0]);
    tapNode(room->groupDown);
    expectGroup(groups[1]);
    tapNode(room->groupDown);
    expectGroup(groups[2]);
    room->method_next();
    expectGroup(groups[2]);
    // A tap at bare coordinates goes through normal touch handling, so this shows that parking the
    // button also takes its touch area away.
    tap(700, 100);  // where the group-down button was: nothing there now
    expectGroup(groups[2]);
    tapNode(room->groupUp);
    expectGroup(groups[1]);
    tapNode(room->groupUp);
    expectGroup(groups[0]);
}

// Every shelf, opened from its button and paged to its end and back: how many items each page
// shows (the counts as the game fixes them), in tag order down the column, the arrows at each
// end, and the items no page reaches.
TEST_F(DressupTest, EveryShelfPagesItsItemsByItsCountsAndTheRestStayOutOfReach) {
    // The counts need not add up to the number of items. Bracelets show 6 times 5, which is 30 of
    // 31; Flowers show 22 of 23, Veils 13 of 14 and Shoes 20 of 22. Where firstPage has fewer
    // heights than the page has items, as for Earrings and Crowns, it gives only the top and
    // bottom ones.
    struct Case { Category c; std::vector<int> perPage; int items; std::vector<float> firstPage; };
    const Case cases[] = {
        {Bracelets, {5, 5, 5, 5, 5, 5}, 31, {800, 650, 500, 350, 200}},
        {Dresses, {5, 4, 4, 4, 4, 4}, 25, {850, 700, 550, 400, 250}},
        {Hairstyles, {4, 4, 4, 4, 4, 4, 2}, 26, {850, 620, 450, 250}},
        {Necklaces, {5, 4, 4, 4, 5}, 22, {850, 700, 550, 400, 250}},
        {Earrings, {4, 3, 3, 3, 3, 3, 3}, 22, {850, 330}},
        {Crowns, {4, 4, 4, 4, 3}, 19, {850, 250}},
        {Flowers, {4, 3, 3, 3, 3, 3, 3}, 23, {850, 650, 450, 230}},
        {Veils, {4, 3, 3, 3}, 14, {850, 650, 450, 250}},
        {Shoes, {4, 3, 3, 3, 3, 4}, 22, {850, 650, 450, 250}},
    };
    openRoom();
    for (const Case& c : cases) {
        SCOPED_TRACE(shelf(c.c).name);
        const auto& items = room->shelfView(c.c).items;
        ASSERT_EQ(int(items.size()), c.items);
        EXPECT_TRUE(std::none_of(items.begin(), items.end(), [](const auto& i) { return i.panel()->isEnabled(); }))
            << "deaf until the shelf opens";
        openShelf(c.c);
        for (const auto& i : items) {
            if (!GameLayer::isParked(i.panel())) { EXPECT_TRUE(i.panel()->isEnabled()) << i.tag; }
        }
        // Shoes is the last case and has no following category, so Category(c.c + 1) is not formed
        // for it.
        if (c.c != Shoes) {  // the shelves are opened in order: the next one has not been yet
            const auto& next = room->shelfView(Category(c.c + 1)).items;
            EXPECT_TRUE(std::none_of(next.begin(), next.end(), [](const auto& i) { return i.panel()->isEnabled(); }));
        }
        EXPECT_TRUE(shownButtons().empty());
        EXPECT_TRUE(GameLayer::isParked(room->groupUpMenu) && GameLayer::isParked(room->groupDownMenu));
        EXPECT_EQ(at(room->closeButton), eng::Vec2(610, 485));
        // Collects, over all pages, which items were on show at least once; the reach of the shelf
        // is worked out from it afterwards.
        std::vector<bool> everShown(items.size());
        const int pages = int(c.perPage.size());
        for (int page = 1; page <= pages; ++page) {
            SCOPED_TRACE(page);
            EXPECT_EQ(room->shelfPage(), page);
            std::vector<float> ys;
            for (size_t i = 0; i < items.size(); ++i) {
                // Whatever is not parked counts as being on the current page, so an item left
                // behind by a page turn would raise the count and fail the check below.
                if (GameLayer::isParked(items[i].panel())) continue;
                everShown[i] = true;
                ys.push_back(at(items[i].panel()).y);
                EXPECT_FLOAT_EQ(at(items[i].panel()).x, 700);
                // Clear of the arrows, so a tap on an item never turns the page.
                EXPECT_FALSE(GameLayer::overlaps(items[i].top(), room->pageDown));
                EXPECT_FALSE(GameLayer::overlaps(items[i].top(), room->pageUp));
            }
            EXPECT_EQ(int(ys.size()), c.perPage[size_t(page - 1)]);
            // Read backwards the heights must rise, so forwards they fall: 800, 650, 500, 350, 200
            // for the first page of Bracelets. Since y grows upwards, the lowest tag is at the
            // top.
            EXPECT_TRUE(std::is_sorted(ys.rbegin(), ys.rend())) << "top first, in tag order";
            // The column keeps between the page arrows, which stand at y 100 and y 900.
            EXPECT_TRUE(std::all_of(ys.begin(), ys.end(), [](float y) { return y >= 150 && y <= 850; }));
            if (page == 1) {
                EXPECT_FLOAT_EQ(ys.front(), c.firstPage.front());
                EXPECT_FLOAT_EQ(ys.back(), c.firstPage.back());
                if (c.firstPage.size() == ys.size()) {
                    for (size_t k = 0; k < ys.size(); ++k) EXPECT_FLOAT_EQ(ys[k], c.firstPage[k]);
                }
            }
            EXPECT_EQ(GameLayer::isParked(room->pageUp), page == 1);
            EXPECT_EQ(GameLayer::isParked(room->pageDown), page == pages);
            if (page > 1) { EXPECT_EQ(at(room->pageUp), eng::Vec2(700, 900)); }
            // The last page has no down arrow to tap, so the loop ends there with the shelf still
            // on it, ready for the walk back.
            if (page < pages) {
                EXPECT_EQ(at(room->pageDown), eng::Vec2(700, 100));
                tapNode(room->pageDown);
            }
        }
        const int reachable = int(std::count(everShown.begin(), everShown.end(), true));
        int total = 0;
        for (int n : c.perPage) total += n;
        // Each page's count was checked above, so when their sum equals the number of different
        // items seen, no item appeared on two pages.
        EXPECT_EQ(reachable, std::min(total, c.items));
        // With the count known, this pins down which items are left over: the ones at the end. For
        // Bracelets that is index 30, for Shoes 20 and 21.
        for (size_t i = size_t(reachable); i < items.size(); ++i) EXPECT_FALSE(everShown[i]) << "item " << i;
        for (int page = pages - 1; page >= 1; --page) {
            tapNode(room->pageUp);
            EXPECT_EQ(room->shelfPage(), page);
            EXPECT_EQ(at(room->pageDown), eng::Vec2(700, 100)) << "back from the last page";
        }
        EXPECT_TRUE(GameLayer::isParked(room->pageUp));
        // The category buttons stay parked while a shelf is open, so the next openShelf needs this
        // one closed.
        tapNode(room->closeButton);
    }
}

// Takes one shelf from each group, leaves it on page 3 and closes it, so that both the group and
// the page have something to get wrong.
TEST_F(DressupTest, ClosingAShelfReturnsToTheGroupThatWasShowingOnPageOne) {
    struct Case { Category c; std::vector<Category> group; bool up, down; };
    const Case cases[] = {
        {Dresses, {Bracelets, Dresses, Hairstyles}, false, true},
        {Earrings, {Necklaces, Earrings, Crowns}, true, true},
        {Shoes, {Flowers, Veils, Shoes}, true, false},
    };
    openRoom();
    for (const Case& c : cases) {
        SCOPED_TRACE(shelf(c.c).name);
        openShelf(c.c);
        tapNode(room->pageDown);
        tapNode(room->pageDown);
        tapNode(room->closeButton);
        // Code 0 means that no shelf is open; the fixture's tapItem relies on the same value.
        EXPECT_EQ(room->openShelfCode(), 0);
        EXPECT_EQ(shownButtons(), c.group);
        EXPECT_EQ(!GameLayer::isParked(room->groupUpMenu), c.up);
        EXPECT_EQ(!GameLayer::isParked(room->groupDownMenu), c.down);
        // The casts give the braced list a single element type, which a range-for over such a list
        // needs.
        for (eng::Node* n : {static_cast<eng::Node*>(room->pageDown), static_cast<eng::Node*>(room->pageUp),
                             static_cast<eng::Node*>(room->closeButton)})
            EXPECT_TRUE(GameLayer::isParked(n));
        for (const auto& i : room->shelfView(c.c).items) EXPECT_TRUE(GameLayer::isParked(i.panel()));
        // The shelf was closed on page 3, so opening it again shows that the page is not
        // remembered.
        openShelf(c.c);
        EXPECT_EQ(room->shelfPage(), 1) << "a shelf opens on its first page";
        tapNode(room->closeButton);
    }
}
