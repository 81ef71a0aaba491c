#pragma once
// The model message area: the dual FMC, the autothrust and the AFCS each write
// one message at a time here (the text, then newMessage = 1); the main dialog
// shows it.
#include <cstddef>
#include <cstdint>

struct ModelMessageArea
{
    static constexpr int kTextSize = 500;

    char text[kTextSize] = {};
    std::uint8_t newMessage = 0;
};

static_assert(offsetof(ModelMessageArea, newMessage) == ModelMessageArea::kTextSize,
              "the new-message byte follows the text directly");
