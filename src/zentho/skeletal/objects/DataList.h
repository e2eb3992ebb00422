#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace zentho::skeletal::objects {

// Records by name, keeping names in the order they were first added.
template <class T> class DataList {
public:
    // Replaces the record of a known name in place; a null record or an empty name does nothing.
    void addData(std::shared_ptr<T> record, const std::string& name) {
        if (!record || name.empty()) return;
        auto [it, inserted] = _dataDic.try_emplace(name, record);
        if (inserted)
            _dataNames.push_back(name);
        else
            it->second = std::move(record);
    }
    T* getData(const std::string& name) const {
        auto it = _dataDic.find(name);
        return it == _dataDic.end() ? nullptr : it->second.get();
    }
    std::shared_ptr<T> getShared(const std::string& name) const {
        auto it = _dataDic.find(name);
        return it == _dataDic.end() ? nullptr : it->second;
    }
    void removeData(const std::string& name) {
        if (_dataDic.erase(name) == 0) return;
        std::erase(_dataNames, name);
    }
    const std::vector<std::string>& dataNames() const { return _dataNames; }
    // Only for a reordering of the same names (the bones' build order).
    void setDataNames(std::vector<std::string> names) { _dataNames = std::move(names); }
    std::size_t size() const { return _dataNames.size(); }

private:
    std::vector<std::string> _dataNames;
    std::unordered_map<std::string, std::shared_ptr<T>> _dataDic;
};

} // namespace zentho::skeletal::objects
