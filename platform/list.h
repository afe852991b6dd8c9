// Linked lists of game objects. A pass over a list visits objects appended
// during the pass, and removing any object (the current one included) while a
// pass runs is safe.
#pragma once
#include <algorithm>
#include <cstddef>
#include <memory>
#include <vector>

namespace platform {

template <class T>
class TList {
    // Removed objects leave an empty slot while a pass runs; the slots are
    // compacted once no pass is running.
    struct State {
        std::vector<std::shared_ptr<T>> items;
        int passes = 0;
        bool holes = false;
        void compact() {
            if (passes == 0 && holes) {
                items.erase(std::remove(items.begin(), items.end(), nullptr), items.end());
                holes = false;
            }
        }
    };

public:
    class TListEnum {
    public:
        explicit TListEnum(std::shared_ptr<State> s) : s_(std::move(s)) { ++s_->passes; }
        TListEnum(const TListEnum&) = delete;
        TListEnum& operator=(const TListEnum&) = delete;
        TListEnum(TListEnum&& o) noexcept : s_(std::move(o.s_)), i_(o.i_) {}
        ~TListEnum() {
            if (s_) {
                --s_->passes;
                s_->compact();
            }
        }
        bool HasNext() {
            while (i_ < s_->items.size() && !s_->items[i_]) ++i_;
            return i_ < s_->items.size();
        }
        std::shared_ptr<T> NextObject() {
            if (!HasNext()) return nullptr;
            return s_->items[i_++];
        }

    private:
        std::shared_ptr<State> s_;
        std::size_t i_ = 0;
    };

    TList() : s_(std::make_shared<State>()) {}

    void AddLast(std::shared_ptr<T> obj) {
        if (obj) s_->items.push_back(std::move(obj));
    }
    // An object no longer in the list is ignored.
    void Remove(const std::shared_ptr<T>& obj) { Remove(obj.get()); }
    void Remove(const T* obj) {
        auto& v = s_->items;
        auto it = std::find_if(v.begin(), v.end(), [&](const std::shared_ptr<T>& p) { return p.get() == obj; });
        if (it == v.end() || !obj) return;
        it->reset();
        s_->holes = true;
        s_->compact();
    }
    void Clear() {
        for (auto& p : s_->items) p.reset();
        s_->holes = true;
        s_->compact();
    }
    int Count() const {
        return static_cast<int>(std::count_if(s_->items.begin(), s_->items.end(), [](const auto& p) { return p != nullptr; }));
    }
    bool Contains(const T* obj) const {
        return obj && std::any_of(s_->items.begin(), s_->items.end(), [&](const auto& p) { return p.get() == obj; });
    }
    TListEnum ObjectEnumerator() const { return TListEnum(s_); }

private:
    std::shared_ptr<State> s_;
};

template <class T, class... Args>
std::shared_ptr<T> CreateObject(Args&&... args) {
    return std::make_shared<T>(std::forward<Args>(args)...);
}

}  // namespace platform
