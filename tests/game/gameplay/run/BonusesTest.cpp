/*
 * Applies bonus records on their own, without a manager or a world, and checks which notification
 * each one raises and with what value. A BonusJournal listens from its construction to its
 * destruction, so a test creates it before calling Apply and reads its lists afterwards. Random
 * amounts are checked against their range over many draws.
 */
#include "game/gameplay/run/bonuses/Bonuses.h"

#include "engine/math/Random.h"
#include "game/foundation/services/BonusEvents.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace Managers::Bonuses;
using Managers::Events::BonusEvents;

// What the bonus notifications carried, one line per raise.
class BonusJournal {
public:
    // The tokens are stored in the order of these subscriptions and the destructor removes them by
    // index, so both must change together. A notification without a number is noted as 0.
    BonusJournal() {
        _tokens = {BonusEvents::OnAddStamina.Add([this](float v) { Note("stamina", v); }),
                   BonusEvents::OnAddStaminaStop.Add([this](BaseBonus*, float v) { Note("stop", v); }),
                   BonusEvents::OnAddJumpOnWrongBlock.Add([this](BaseBonus*) { Note("safe step", 0); }),
                   BonusEvents::OnAddExtraLife.Add([this](BaseBonus*) { Note("extra life", 0); }),
                   BonusEvents::OnAddCoinBonus.Add([this](int v) { Note("coins", static_cast<float>(v)); }),
                   BonusEvents::OnAddDoubleCoin.Add([this](BaseBonus*, float v) { Note("double", v); })};
    }
    // The handlers hold a pointer to this journal, so one left subscribed would write into a
    // destroyed object.
    ~BonusJournal() {
        BonusEvents::OnAddStamina.Remove(_tokens[0]);
        BonusEvents::OnAddStaminaStop.Remove(_tokens[1]);
        BonusEvents::OnAddJumpOnWrongBlock.Remove(_tokens[2]);
        BonusEvents::OnAddExtraLife.Remove(_tokens[3]);
        BonusEvents::OnAddCoinBonus.Remove(_tokens[4]);
        BonusEvents::OnAddDoubleCoin.Remove(_tokens[5]);
    }
    // Runs parallel to values: entry i of both lists belongs to the same raise.
    std::vector<std::string> kinds;
    std::vector<float> values;

private:
    void Note(const std::string& kind, float value) {
        kinds.push_back(kind);
        values.push_back(value);
    }
    std::vector<engine::HandlerToken> _tokens;
};

TEST(Bonuses, EachKindRaisesItsOwnNotification) {
    StaminaBonus stamina;
    StaminaStopBonus stop;
    stop.duration = 4.0f;
    JumpOnWrongBlockBonus safeStep;
    ExtraLifeBonus extraLife;
    const struct {
        BaseBonus* bonus;
        BonusType type;
        const char* raised;
        float value;
    } cases[] = {{&stamina, BonusType::Stamina, "stamina", 20.0f},
                 {&stop, BonusType::StaminaStop, "stop", 4.0f},
                 {&safeStep, BonusType::JumpOnWrongBlock, "safe step", 0.0f},
                 {&extraLife, BonusType::ExtraLife, "extra life", 0.0f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.raised);
        // A fresh journal for each case keeps earlier raises out, and comparing the whole list
        // also fails on a second or foreign notification.
        BonusJournal journal;
        EXPECT_EQ(c.bonus->Type(), c.type);
        c.bonus->Apply();
        ASSERT_EQ(journal.kinds, std::vector<std::string>{c.raised});
        EXPECT_FLOAT_EQ(journal.values[0], c.value);
    }
}

// The draws include both ends: coins 3 to 6, the double coin's time from d to 2d.
TEST(Bonuses, CoinsAndTheDoubleCoinDrawWithinTheirRanges) {
    engine::Random::Seed(3);
    CoinBonus coins;
    DoubleCoinBonus doubleCoin;
    doubleCoin.duration = 5.0f;
    BonusJournal journal;
    // Indexed by the amount itself, so seven entries cover 0 to 6; the range checks run before the
    // index is used.
    std::vector<bool> seen(7, false);
    for (int i = 0; i < 200; ++i) {
        coins.Apply();
        doubleCoin.Apply();
    }
    for (std::size_t i = 0; i < journal.kinds.size(); ++i) {
        const float v = journal.values[i];
        if (journal.kinds[i] == "coins") {
            ASSERT_GE(v, 3.0f);
            ASSERT_LE(v, 6.0f);
            seen[static_cast<int>(v)] = true;
        } else {
            ASSERT_EQ(journal.kinds[i], "double");
            ASSERT_GE(v, 5.0f);
            ASSERT_LE(v, 10.0f);
        }
    }
    // Amount 6 shows that the upper end is included; 200 draws make it practically certain that
    // each of the four turns up.
    EXPECT_TRUE(seen[3] && seen[4] && seen[5] && seen[6]);
}

} // namespace
