// Lists of objects: passes that survive removal and see appended objects.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/list.h"

using namespace platform;

namespace {

struct Thing {
    int id;
    explicit Thing(int i) : id(i) {}
};

// Walks a fresh enumerator to the end and returns the ids in list order, so each check sees the
// list as it stands after a pass.
std::vector<int> Ids(const TList<Thing>& list) {
    std::vector<int> ids;
    for (auto e = list.ObjectEnumerator(); e.HasNext();) ids.push_back(e.NextObject()->id);
    return ids;
}

}  // namespace

TEST(List, PassSurvivesRemovalAndVisitsAppendedObjects) {
    TList<Thing> list;
    std::vector<std::shared_ptr<Thing>> things;
    for (int i = 1; i <= 5; ++i) {
        things.push_back(CreateObject<Thing>(i));
        list.AddLast(things.back());
    }
    std::vector<int> visited;
    // The pass visits 1, 2 and 3, skips 4 because it was removed before its turn, visits 5, then
    // goes on to 6 and 7 because each was appended while the pass still ran.
    for (auto e = list.ObjectEnumerator(); e.HasNext();) {
        auto t = e.NextObject();
        visited.push_back(t->id);
        // Removing the object just returned must not stop the enumerator from moving on to 3.
        if (t->id == 2) list.Remove(t);              // the current one
        if (t->id == 3) list.Remove(things[3]);      // one not yet visited (4)
        if (t->id == 5) list.AddLast(CreateObject<Thing>(6));
        if (t->id == 6) list.AddLast(CreateObject<Thing>(7));
    }
    EXPECT_EQ(visited, (std::vector<int>{1, 2, 3, 5, 6, 7}));
    EXPECT_EQ(Ids(list), (std::vector<int>{1, 3, 5, 6, 7}));
    EXPECT_EQ(list.Count(), 5);

    // Removing an object that is not (or no longer) in the list is ignored.
    list.Remove(things[1]);
    // Neither a never-added object nor an empty pointer changes the list.
    list.Remove(std::make_shared<Thing>(9));
    list.Remove(std::shared_ptr<Thing>());
    EXPECT_EQ(Ids(list), (std::vector<int>{1, 3, 5, 6, 7}));
}

TEST(List, NestedPassesAndClearingDuringAPass) {
    TList<Thing> list;
    for (int i = 1; i <= 3; ++i) list.AddLast(CreateObject<Thing>(i));
    int pairs = 0;
    for (auto outer = list.ObjectEnumerator(); outer.HasNext();) {
        auto a = outer.NextObject();
        for (auto inner = list.ObjectEnumerator(); inner.HasNext();) {
            auto b = inner.NextObject();
            if (a != b) ++pairs;
            // Removing 3 inside the inner pass also takes it out of the outer pass, which has not
            // reached it yet.
            if (a->id == 1 && b->id == 3) list.Remove(b);
        }
    }
    EXPECT_EQ(pairs, 2 + 1);  // (1,2) (1,3), then (2,1); 3 gone before its turn
    EXPECT_EQ(Ids(list), (std::vector<int>{1, 2}));

    std::vector<int> visited;
    for (auto e = list.ObjectEnumerator(); e.HasNext();) {
        auto t = e.NextObject();
        visited.push_back(t->id);
        // Clearing on the first object ends this pass after it; the emptied list still takes new
        // objects.
        list.Clear();
    }
    EXPECT_EQ(visited, (std::vector<int>{1}));
    EXPECT_EQ(list.Count(), 0);
    list.AddLast(CreateObject<Thing>(8));
    EXPECT_EQ(Ids(list), (std::vector<int>{8}));
}
