#pragma once

#include <array>
#include <cstdint>
#include <limits>
#include <vector>

namespace graph {
class Center;
}

namespace currentGame::astar {

// The open list of a search: cells by f, smallest first, and among equal f in the order they were
// put in, which is the order a stable re-sort of a plain list by f keeps.
//
// Each distinct f holds a first-in first-out run of entries. The runs sit in buckets by f, an
// eighth of a step wide below 1024 and one bucket for the rest, each bucket's runs in a list by f.
// A bucket seldom holds more than one run, so a put is a look at one bucket, and taking the first
// entry only moves on past the empty buckets below it. The storage is kept from search to search.
class OpenList {
public:
    using Center = graph::Center;
    using Number = std::uint32_t;

    // Empties the list for a new search.
    void clear() {
        _entryCount = 0;
        _runCount = 0;
        _size = 0;
        _lowest = BUCKETS;
        if (++_stamp == 0) { // a bucket's stamp from long ago could match again
            _buckets.fill({});
            _stamp = 1;
        }
    }

    // Makes room for `more` puts.
    void reserve(std::size_t more) {
        if (_entryCount + more > _entries.size()) _entries.resize(2 * (_entryCount + more));
        if (_runCount + more > _runs.size()) _runs.resize(2 * (_runCount + more));
    }

    // The number of the new entry; numbers grow with every put. Room must have been made.
    Number put(Center* cell, double f) {
        const auto number = static_cast<Number>(_entryCount++);
        _entries[number] = {cell, NONE};
        const std::size_t b = bucketOf(f);
        Bucket& bucket = _buckets[b];
        if (bucket.stamp != _stamp) bucket = {_stamp, NONE};
        Number before = NONE, at = bucket.firstRun;
        while (at != NONE && _runs[at].f < f) {
            before = at;
            at = _runs[at].next;
        }
        if (at != NONE && _runs[at].f == f) {
            Run& run = _runs[at];
            _entries[run.last].next = number;
            run.last = number;
        } else {
            const auto added = static_cast<Number>(_runCount++);
            _runs[added] = {f, number, number, at};
            (before == NONE ? bucket.firstRun : _runs[before].next) = added;
        }
        if (b < _lowest) _lowest = b;
        ++_size;
        return number;
    }

    // The entry's cell was put in again; the entry is skipped when it comes first.
    void drop(Number number) { _entries[number].cell = nullptr; }

    // The cell of the first entry not dropped, taken out with every entry before it; null when
    // none is left.
    Center* takeFirst() {
        while (_size > 0) {
            Bucket* bucket = &_buckets[_lowest];
            while (bucket->stamp != _stamp || bucket->firstRun == NONE)
                bucket = &_buckets[++_lowest];
            Run& run = _runs[bucket->firstRun];
            const Entry& entry = _entries[run.first];
            if (run.first == run.last)
                bucket->firstRun = run.next;
            else
                run.first = entry.next;
            --_size;
            if (entry.cell) return entry.cell;
        }
        return nullptr;
    }

private:
    static constexpr Number NONE = std::numeric_limits<Number>::max();
    static constexpr int STEPS_PER_UNIT = 8;
    static constexpr int BUCKETED_BELOW = 1024;
    static constexpr std::size_t BUCKETS = BUCKETED_BELOW * STEPS_PER_UNIT + 1;

    // Rising with f: any f below an eighth in the first bucket, any f from 1024 up (or not a
    // number) in the last.
    static std::size_t bucketOf(double f) {
        if (!(f < BUCKETED_BELOW)) return BUCKETS - 1;
        return f > 0 ? static_cast<std::size_t>(static_cast<int>(f * STEPS_PER_UNIT)) : 0;
    }

    struct Entry {
        Center* cell; // null when dropped
        Number next;  // in the same run
    };
    struct Run {
        double f;
        Number first, last;
        Number next; // in the same bucket
    };
    struct Bucket {
        std::uint32_t stamp = 0; // a bucket of an older search is empty
        Number firstRun = NONE;
    };

    // Sized ahead by reserve; only the first counts are in use.
    std::vector<Entry> _entries; // by number
    std::vector<Run> _runs;
    std::size_t _entryCount = 0, _runCount = 0;
    std::array<Bucket, BUCKETS> _buckets{};
    std::uint32_t _stamp = 0;
    std::size_t _size = 0;   // entries, dropped ones included
    std::size_t _lowest = 0; // no bucket below holds an entry
};

} // namespace currentGame::astar
