// The MCDU keyboard reader on the key-state table: each key of the table
// types its character once per press on the second step it is held, other
// keys type nothing, two keys held together type both every step.
#include "app/KeyboardMcduReader.h"
#include "platform/ui/KeyState.h"

#include <gtest/gtest.h>
#include <string>

namespace {

class KeyboardMcduReaderTest : public ::testing::Test
{
protected:
    void SetUp() override { ui::KeyState::ReleaseAll(); }
    void TearDown() override { ui::KeyState::ReleaseAll(); }

    // One model step: the characters typed.
    std::string Step()
    {
        char out[KeyboardMcduReader::kKeyCount];
        const int n = reader.Read(out, KeyboardMcduReader::kKeyCount);
        return std::string(out, static_cast<std::size_t>(n));
    }

    KeyboardMcduReader reader;
};

TEST_F(KeyboardMcduReaderTest, every_key_of_the_table_types_its_character)
{
    struct Case
    {
        int key;
        char character;
    };
    std::vector<Case> cases;
    for (int k = '0'; k <= '9'; ++k) {
        cases.push_back({k, static_cast<char>(k)});
    }
    for (int k = 'A'; k <= 'Z'; ++k) {
        cases.push_back({k, static_cast<char>(k)});
    }
    using namespace ui::vk;
    cases.insert(cases.end(), {{Add, '+'},
                               {Subtract, '-'},
                               {Divide, '/'},
                               {Decimal, '.'},
                               {OemPlus, '+'},
                               {OemMinus, '-'},
                               {Oem2, '/'},
                               {OemPeriod, '.'},
                               {Back, '&'}});
    ASSERT_EQ(static_cast<int>(cases.size()), KeyboardMcduReader::kKeyCount);
    for (const Case& c : cases) {
        ui::KeyState::KeyDown(c.key);
        EXPECT_EQ(Step(), "") << "first step of key " << c.key;
        EXPECT_EQ(Step(), std::string(1, c.character)) << "key " << c.key;
        ui::KeyState::KeyUp(c.key);
        EXPECT_EQ(Step(), "");
        EXPECT_EQ(reader.GetLastCharacter(), '@');
    }
}

TEST_F(KeyboardMcduReaderTest, keys_outside_the_table_type_nothing)
{
    using namespace ui::vk;
    for (int key :
         {Left, Right, Up, Down, Home, Prior, Next, Space, Return, Multiply, Numpad0, F1, OemComma}) {
        ui::KeyState::KeyDown(key);
        EXPECT_EQ(Step(), "") << key;
        EXPECT_EQ(Step(), "") << key;
        EXPECT_TRUE(reader.IsNoKey());
        ui::KeyState::KeyUp(key);
    }
}

TEST_F(KeyboardMcduReaderTest, holding_a_key_types_it_once_and_a_new_press_types_again)
{
    ui::KeyState::KeyDown('A');
    std::string typed;
    for (int step = 0; step < 30; ++step) { // one second at 30 steps
        typed += Step();
    }
    EXPECT_EQ(typed, "A");
    ui::KeyState::KeyUp('A');
    typed += Step();
    ui::KeyState::KeyDown('A');
    typed += Step();
    typed += Step();
    EXPECT_EQ(typed, "AA");
}

TEST_F(KeyboardMcduReaderTest, two_keys_held_together_type_both_every_step_in_table_order)
{
    ui::KeyState::KeyDown('B');
    ui::KeyState::KeyDown('A');
    EXPECT_EQ(Step(), "");
    EXPECT_EQ(Step(), "AB");
    EXPECT_EQ(Step(), "AB");
    ui::KeyState::KeyUp('B');
    // A differs from the B taken before it, then holds.
    EXPECT_EQ(Step(), "A");
    EXPECT_EQ(Step(), "");
}

TEST_F(KeyboardMcduReaderTest, a_press_released_within_one_step_is_lost)
{
    ui::KeyState::KeyDown('C');
    ui::KeyState::KeyUp('C');
    EXPECT_EQ(Step(), "");
    EXPECT_EQ(Step(), "");
}

} // namespace
