#pragma once

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <functional>
#include <limits>
#include <utility>
#include <vector>

namespace graph {
class Center;
}

namespace currentGame::astar {

// The open list of one search: cells by f, smallest first, and among equal f in the order they
// were put in, which is the order a stable re-sort of a plain list by f keeps.
//
// Entries sit in buckets by f, an eighth of a step wide below 1024, each bucket a list by f and
// then by the order of putting; a bit per bucket tells which hold entries. A new entry mostly has
// the largest f of its bucket and goes last, and taking the first entry is a look for the lowest
// bit set: both without a branch on the values, whose outcome a processor could not foretell.
// Entries from 1024 up go to a heap, taken when the buckets are empty. No f is ever a NaN (costs
// and estimates are never negative numbers), which both orders rely on.
//
// The list lives in the search's own frame over storage kept from search to search; nothing else
// sees it, so the compiler can keep its counts in registers. Its destructor empties the buckets it
// leaves filled, for the next search.
class OpenList {
    using Number = std::uint32_t;
    static constexpr double NO_F = -std::numeric_limits<double>::infinity();
    static constexpr int STEPS_PER_UNIT = 8;
    static constexpr int BUCKETED_BELOW = 1024;
    static constexpr std::size_t BUCKETS = BUCKETED_BELOW * STEPS_PER_UNIT;
    static constexpr std::size_t WORDS = BUCKETS / 64;

    struct Entry {
        graph::Center* cell; // null when dropped
        double f;
    };
    // Links are slots: slot b < BUCKETS holds the first entry of bucket b, slot BUCKETS + n the
    // entry after entry n in its bucket. An empty bucket's last slot is its own first, so that a
    // put links the same way into an empty bucket and a filled one.
    struct Bucket {
        double lastF;
        std::size_t lastSlot;
    };
    using Overflow = std::pair<double, Number>; // f, number: the order wanted

public:
    using Center = graph::Center;

    class Storage {
        friend class OpenList;

    public:
        Storage() {
            for (std::size_t b = 0; b < BUCKETS; ++b)
                buckets[b] = {NO_F, b};
        }

    private:
        std::vector<Entry> entries;                               // by number
        std::vector<Number> links = std::vector<Number>(BUCKETS); // by slot
        std::vector<Bucket> buckets = std::vector<Bucket>(BUCKETS);
        // A bit per bucket that holds entries, and a last word always full that ends a look.
        std::array<std::uint64_t, WORDS + 1> filled = [] {
            std::array<std::uint64_t, WORDS + 1> words{};
            words[WORDS] = ~std::uint64_t{0};
            return words;
        }();
        std::vector<Overflow> overflow; // a heap
    };

    explicit OpenList(Storage& storage)
        : _storage(storage), _entries(storage.entries.data()), _links(storage.links.data()),
          _buckets(storage.buckets.data()), _filled(storage.filled.data()),
          _capacity(storage.entries.size()) {}
    OpenList(const OpenList&) = delete;
    OpenList& operator=(const OpenList&) = delete;
    ~OpenList() {
        for (std::size_t w = _lowestWord; w < WORDS; ++w)
            for (; _filled[w]; _filled[w] &= _filled[w] - 1) {
                const std::size_t b = w * 64 + static_cast<std::size_t>(std::countr_zero(_filled[w]));
                _buckets[b] = {NO_F, b};
            }
        _storage.overflow.clear();
    }

    // Makes room for `more` puts.
    void reserve(std::size_t more) {
        if (_count + more > _capacity) [[unlikely]] {
            _capacity = grow(_storage, 2 * (_count + more));
            _entries = _storage.entries.data();
            _links = _storage.links.data();
        }
    }

    // The number of the new entry; numbers grow with every put. Room must have been made.
    [[gnu::always_inline]] Number put(Center* cell, double f) {
        const auto number = static_cast<Number>(_count++);
        _entries[number] = {cell, f};
        if (!(f < BUCKETED_BELOW)) [[unlikely]] {
            putOverflow(_storage, f, number);
            return number;
        }
        const std::size_t b = bucketOf(f);
        Bucket& bucket = _buckets[b];
        if (bucket.lastF <= f) [[likely]] {
            _links[bucket.lastSlot] = number;
            bucket.lastSlot = BUCKETS + number;
            bucket.lastF = f;
        } else {
            insert(b, number, f);
        }
        fill(b);
        return number;
    }

    // The entry's cell was put in again; the entry is skipped when it comes first.
    void drop(Number number) { _entries[number].cell = nullptr; }

    // The cell of the first entry not dropped, taken out with every entry before it; null when
    // none is left.
    [[gnu::always_inline]] Center* takeFirst() {
        for (;;) {
            while (!_filled[_lowestWord])
                ++_lowestWord;
            if (_lowestWord == WORDS) return takeOverflow(_storage);
            const auto bit = static_cast<unsigned>(std::countr_zero(_filled[_lowestWord]));
            const std::size_t b = _lowestWord * 64 + bit;
            Bucket& bucket = _buckets[b];
            const Number number = _links[b];
            const std::size_t slot = BUCKETS + number;
            const bool emptied = slot == bucket.lastSlot;
            _links[b] = _links[slot];
            bucket.lastSlot = emptied ? b : bucket.lastSlot;
            bucket.lastF = emptied ? NO_F : bucket.lastF;
            _filled[_lowestWord] &= ~(std::uint64_t{emptied} << bit);
            if (Center* cell = _entries[number].cell) return cell;
        }
    }

private:
    static std::size_t bucketOf(double f) {
        return f > 0 ? static_cast<std::size_t>(static_cast<int>(f * STEPS_PER_UNIT)) : 0;
    }

    void fill(std::size_t b) {
        const std::size_t word = b / 64;
        _filled[word] |= std::uint64_t{1} << (b % 64);
        _lowestWord = std::min(_lowestWord, word);
    }

    // After every entry of the bucket with the same or a smaller f, which the bucket's last entry
    // does not have.
    void insert(std::size_t b, Number number, double f) {
        std::size_t before = b;
        Number at = _links[b];
        while (_entries[at].f <= f) {
            before = BUCKETS + at;
            at = _links[before];
        }
        _links[BUCKETS + number] = at;
        _links[before] = number;
    }

    // Static, so that the list's own address never leaves the search.
    [[gnu::noinline]] static std::size_t grow(Storage& storage, std::size_t capacity) {
        storage.entries.resize(capacity);
        storage.links.resize(BUCKETS + capacity);
        return capacity;
    }
    [[gnu::noinline]] static void putOverflow(Storage& storage, double f, Number number) {
        storage.overflow.emplace_back(f, number);
        std::push_heap(storage.overflow.begin(), storage.overflow.end(), std::greater<>());
    }
    [[gnu::noinline]] static Center* takeOverflow(Storage& storage) {
        auto& overflow = storage.overflow;
        while (!overflow.empty()) {
            std::pop_heap(overflow.begin(), overflow.end(), std::greater<>());
            Center* cell = storage.entries[overflow.back().second].cell;
            overflow.pop_back();
            if (cell) return cell;
        }
        return nullptr;
    }

    Storage& _storage;
    Entry* _entries;
    Number* _links;
    Bucket* _buckets;
    std::uint64_t* _filled;
    std::size_t _capacity;
    std::size_t _count = 0;          // entries put
    std::size_t _lowestWord = WORDS; // no bucket below this word's holds an entry
};

} // namespace currentGame::astar
