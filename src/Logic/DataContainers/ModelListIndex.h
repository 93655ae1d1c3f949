// The first model of a given name (and, for methods, parameter count) in a
// list of models, found without walking the list from the front every time.
//
// Merging looks every folded class up in the run's class list and every folded
// member up in the kept model's member list. Walking from the front each time
// makes a run with tens of thousands of classes, or one class declared in
// thousands of categories with thousands of members each, quadratic. This index
// remembers the first position of every key and answers exactly what the walk
// would answer. Other code appends to member lists directly (the parser fills
// a model before it is added), so the index is append-only and catches up
// with the list's new tail at each lookup. Lists never shrink and listed models are
// never renamed during a run; should a list ever be replaced or shrink, or a
// remembered position no longer hold its key, the index is rebuilt from the
// list, so a stale index cannot give a wrong answer for the key asked about.
// One index serves one list; the merge index below holds those of a run.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "APIExtensions/ExtendedAPI.h"

class ProtocolModel;

class ModelListIndex {
public:
    // The first model of `list` whose name equals `name` exactly (and, for
    // models that have a parameter count, whose count equals `parametersCount`);
    // null when there is none or `name` is absent. Models with an absent name
    // never match.
    template <typename Model>
    std::shared_ptr<Model> firstMatch(const std::vector<std::shared_ptr<Model>>& list, const OptionalText& name,
                                      uint64_t parametersCount = 0) {
        if (!name.has_value()) return nullptr;
        catchUp(list);
        const Key key{*name, parametersCount};
        auto found = _firstPositions.find(key);
        if (found == _firstPositions.end()) return nullptr;
        if (!holdsKey(list, found->second, key)) {
            rebuild(list);
            found = _firstPositions.find(key);
            if (found == _firstPositions.end()) return nullptr;
        }
        return list[found->second];
    }

    // The key count of a model: its parameter count where it has one, 0 otherwise.
    template <typename Model>
    static uint64_t parametersCountOf(const Model& model) {
        if constexpr (requires { model.parametersCount; }) {
            return model.parametersCount;
        } else {
            return 0;
        }
    }

private:
    struct Key {
        Text name;
        uint64_t parametersCount = 0;
        bool operator==(const Key& other) const {
            return parametersCount == other.parametersCount && name == other.name;
        }
    };
    struct KeyHash {
        size_t operator()(const Key& key) const noexcept {
            return TextHash()(key.name) ^ (static_cast<size_t>(key.parametersCount) * 0x9E3779B97F4A7C15ull);
        }
    };

    template <typename Model>
    void catchUp(const std::vector<std::shared_ptr<Model>>& list) {
        // A list that shrank or whose last indexed entry moved was replaced.
        if (list.size() < _indexedCount || (_indexedCount > 0 && !isLastIndexed(list[_indexedCount - 1]))) {
            _firstPositions.clear();
            _indexedCount = 0;
        }
        for (; _indexedCount < list.size(); ++_indexedCount) {
            const std::shared_ptr<Model>& model = list[_indexedCount];
            if (model && model->name.has_value()) {
                // emplace keeps the earlier position of a key met again.
                _firstPositions.emplace(Key{*model->name, parametersCountOf(*model)}, _indexedCount);
            }
        }
        _lastIndexed = _indexedCount > 0 ? std::weak_ptr<const void>(list[_indexedCount - 1]) : std::weak_ptr<const void>();
    }

    // Compared by owner, not by address: a weak reference keeps its owner's
    // bookkeeping alive, so a model made after the last one died cannot pass
    // for it, and nothing is kept alive by the index itself.
    template <typename Model>
    bool isLastIndexed(const std::shared_ptr<Model>& model) const {
        return !_lastIndexed.owner_before(model) && !model.owner_before(_lastIndexed);
    }

    template <typename Model>
    void rebuild(const std::vector<std::shared_ptr<Model>>& list) {
        _firstPositions.clear();
        _indexedCount = 0;
        catchUp(list);
    }

    template <typename Model>
    static bool holdsKey(const std::vector<std::shared_ptr<Model>>& list, size_t position, const Key& key) {
        const std::shared_ptr<Model>& model = list[position];
        return model && model->name.has_value() && *model->name == key.name &&
               parametersCountOf(*model) == key.parametersCount;
    }

    std::unordered_map<Key, size_t, KeyHash> _firstPositions;
    size_t _indexedCount = 0;
    std::weak_ptr<const void> _lastIndexed;
};

// The names of a list of names (a kept class's adopted protocols) as a set,
// for telling whether a name is listed without walking the list. Like the
// index above it only ever catches up with the list's new tail, and starts
// again should the list have been replaced.
class NameSetIndex {
public:
    // Takes in the names appended to `list` since the last call.
    void catchUp(const std::vector<Text>& list) {
        if (list.size() < _indexedCount || (_indexedCount > 0 && list[_indexedCount - 1] != _lastIndexed)) {
            _names.clear();
            _indexedCount = 0;
        }
        for (; _indexedCount < list.size(); ++_indexedCount) _names.insert(list[_indexedCount]);
        if (_indexedCount > 0) _lastIndexed = list[_indexedCount - 1];
    }
    // Whether `name` was in the list when it was last caught up with.
    bool contains(const Text& name) const { return _names.count(name) != 0; }

private:
    std::unordered_set<Text, TextHash> _names;
    size_t _indexedCount = 0;
    Text _lastIndexed;
};

// The lookup aids of merging into one run-wide list of class or protocol
// models: the index of the list's names, and for every kept model the indexes
// of its member lists and adopted protocols. The container that owns the list
// keeps it beside the list, so that a run that folds many declarations into
// many models stays linear; a merge given none makes one for the call.
class ModelMergeIndex {
public:
    struct MemberIndexes {
        ModelListIndex fields;
        ModelListIndex properties;
        ModelListIndex methods;
        NameSetIndex adoptedProtocols;
    };

    ModelListIndex& names() { return _names; }
    // The member indexes of a listed model; made on first use.
    MemberIndexes& membersOf(const ProtocolModel& model) { return _members[&model]; }

private:
    ModelListIndex _names;
    // By address: a kept model stays listed, and so alive, as long as the list.
    std::unordered_map<const ProtocolModel*, MemberIndexes> _members;
};
