// A 32-bit set addressed by bit number. Reading a bit past 31 reads bit 31;
// setting or clearing past 31 does nothing (the stored format is 32 bits).
#pragma once

#include <cstdint>

class FlagSet32 {
public:
    explicit FlagSet32(uint32_t bits = 0) : bits_(bits) {}
    bool get(uint8_t n) const { return (bits_ >> (n < 32 ? n : 31)) & 1u; }
    // True when the set changed.
    bool set(uint8_t n) { return change(n, true); }
    bool clear(uint8_t n) { return change(n, false); }
    void clearAll() { bits_ = 0; }
    uint32_t bits() const { return bits_; }
    void assign(uint32_t bits) { bits_ = bits; }

private:
    bool change(uint8_t n, bool on) {
        if (n >= 32) return false;
        uint32_t old = bits_;
        bits_ = on ? (bits_ | (1u << n)) : (bits_ & ~(1u << n));
        return bits_ != old;
    }
    uint32_t bits_;
};
