/*
 * Turns a monster group's three candidate lists into a set of spawn entries, either by weighted
 * random draw or by following a saved choice text. Both ways run through one Chooser, and after a
 * pick it removes the entries of that birth point from the current list and, at Begin, from the
 * later ones. Indexes count positions in these shrinking lists, so a replay gives the same entries
 * only when it starts from the same candidate lists and handles them in the same order. Finish
 * then hands over the entries, point levels and text together.
 */
#include "battle/core/MonsterChoice.h"

#include <algorithm>
#include <set>

#include "contracts/SaveText.h"
#include "core/hub/SingletonHub.h"
#include "data/tables/framework/WeightedDraw.h"
#include "data/tables/monster/MonsterGroupDataVODictionary.h"
#include "data/tables/monster/MonsterGroupVO.h"
#include "engine/core/Log.h"

namespace KV {
namespace {

constexpr std::string_view ChoiceText = "MonsterSelectedIndex";

// Builds a result list by list: takes an entry, remembers its point and list, and
// drops the list's other entries of that point.
class Chooser {
public:
    explicit Chooser(MonsterChoice::Lists lists) : lists_(std::move(lists)) {}

    // A new list begins: entries of points chosen from earlier lists leave it.
    std::vector<MonsterObj>& Begin(std::size_t list) {
        list_ = list;
        // Draw and Replay both filter here before using an index, so an index means the same
        // position in both.
        std::erase_if(lists_[list], [this](const MonsterObj& e) { return points_.contains(e.Point); });
        return lists_[list];
    }
    void Take(std::size_t index) {
        std::vector<MonsterObj>& list = lists_[list_];
        // A copy, because the erase below moves and removes elements of the list, and a reference
        // into it would not keep naming the chosen entry.
        const MonsterObj chosen = list[index];
        // Recorded before the list shrinks. With points 5, 5, 7, taking index 2 and then index 0
        // writes "2,0" and empties the list, since both entries of point 5 go together.
        Append(parts_[list_], index);
        result_.entries.push_back(chosen);
        result_.pointLevels[chosen.Point] = static_cast<std::int32_t>(list_) + 1;
        points_.insert(chosen.Point);
        std::erase_if(list, [&](const MonsterObj& e) { return e.Point == chosen.Point; });
    }
    std::size_t Chosen() const { return result_.entries.size(); }
    MonsterChoice::Result Finish() {
        result_.text = parts_[0] + "|" + parts_[1] + "|" + parts_[2];
        // Moves the result out, so a Chooser is finished once and not used afterwards.
        return std::move(result_);
    }

private:
    static void Append(std::string& part, std::size_t index) {
        if (!part.empty()) part += ",";
        part += std::to_string(index);
    }

    MonsterChoice::Lists lists_;
    std::size_t list_ = 0;
    std::set<std::int32_t> points_;
    std::string parts_[3];
    MonsterChoice::Result result_;
};

} // namespace

MonsterChoice::Lists MonsterChoice::CandidateLists(const MonsterGroupVO& group) {
    const auto& data = Singleton<MonsterGroupDataVODictionary>::Dock();
    Lists lists;
    // The position in this array decides the level a birth point gets: 1, 2 or 3.
    const std::int32_t ids[] = {group.Monster, group.Monster2, group.Monster3};
    for (std::size_t i = 0; i < lists.size(); ++i) {
        if (ids[i] == 0) continue;
        if (const MonsterGroupDataVO* record = data.Get(ids[i]))
            lists[i] = record->Value;
        else
            engine::log::Warning("Monster group {}: monster list {} is missing; taken as empty", group.ID, ids[i]);
    }
    return lists;
}

MonsterChoice::Result MonsterChoice::Draw(RandomStream& random, Lists lists, const std::array<std::int32_t, 3>& counts) {
    Chooser chooser(std::move(lists));
    for (std::size_t l = 0; l < counts.size(); ++l) {
        std::vector<MonsterObj>& list = chooser.Begin(l);
        // Chosen counts over all lists so far, so the quota of this list is measured from here. If
        // list one gave 2 entries and this count is 3, drawing stops at 5.
        const std::size_t before = chooser.Chosen();
        const auto wanted = static_cast<std::size_t>(std::max(counts[l], 0));
        // A negative count draws until the list is empty; 0 draws nothing. The list may run out
        // before the count is reached, because one pick can remove several entries.
        while (!list.empty() && (counts[l] < 0 || chooser.Chosen() < before + wanted)) {
            // Rebuilt for each pick, as Take shortens the list and the drawn index must fit both.
            std::vector<std::int32_t> weights;
            weights.reserve(list.size());
            for (const MonsterObj& e : list) weights.push_back(e.Probability);
            const int index = WeightedDraw::PickFromOne(random, weights);
            if (index < 0) {
                engine::log::Warning("Monster list {} has no entry with a positive weight; nothing drawn from it",
                                     l + 1);
                // Leaves this list only: its earlier picks stay and the next list is still drawn.
                break;
            }
            chooser.Take(static_cast<std::size_t>(index));
        }
    }
    return chooser.Finish();
}

MonsterChoice::Result MonsterChoice::Replay(Lists lists, std::string_view text) {
    Chooser chooser(std::move(lists));
    const std::vector<std::string_view> parts = SaveText::Split(text, '|');
    // Parts after the third are ignored, and a shorter text leaves the remaining lists without
    // picks.
    for (std::size_t l = 0; l < 3 && l < parts.size(); ++l) {
        if (parts[l].empty()) continue;
        std::vector<MonsterObj>& list = chooser.Begin(l);
        for (std::string_view piece : SaveText::Split(parts[l], ',')) {
            std::int32_t index = 0;
            // The bound is the list's size now, after the earlier picks. A skipped index removes
            // nothing and is left out of the result's new text.
            if (!SaveText::ReadInt(piece, index) || index < 0 || static_cast<std::size_t>(index) >= list.size()) {
                SaveText::LogSkipped(ChoiceText, piece);
                continue;
            }
            chooser.Take(static_cast<std::size_t>(index));
        }
    }
    return chooser.Finish();
}

} // namespace KV
