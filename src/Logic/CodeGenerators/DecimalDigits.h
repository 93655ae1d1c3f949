// The decimal digits of a whole number, held in place: generated names and
// statements carry counts and suffixes, and writing them needs no text of
// their own and no trip through a narrow string.
#pragma once

#include <cstdint>
#include <string_view>

class DecimalDigits final {
public:
    explicit DecimalDigits(uint64_t value) {
        char16_t* digit = _units + k_capacity;
        do {
            *--digit = static_cast<char16_t>(u'0' + value % 10);
            value /= 10;
        } while (value != 0);
        _start = digit;
    }
    DecimalDigits(const DecimalDigits&) = delete;
    DecimalDigits& operator=(const DecimalDigits&) = delete;

    std::u16string_view view() const { return std::u16string_view(_start, static_cast<size_t>(_units + k_capacity - _start)); }

    // The number of digits of `value`, without writing them.
    static size_t count(uint64_t value) {
        size_t digits = 1;
        for (; value >= 10; value /= 10) ++digits;
        return digits;
    }

private:
    // The digits of the largest uint64_t.
    static constexpr size_t k_capacity = 20;
    char16_t _units[k_capacity];
    const char16_t* _start;
};
