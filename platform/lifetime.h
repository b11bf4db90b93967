#pragma once

#include <memory>
#include <utility>

namespace woodshed {

/// A member for objects that may be gone by the time an answer to them arrives.
class Lifetime {
public:
    Lifetime() = default;
    Lifetime(const Lifetime&) = delete;
    Lifetime& operator=(const Lifetime&) = delete;

    /// `callback`, made to do nothing once this lifetime has ended.
    template <class Callback>
    auto guard(Callback callback) const {
        return [token = std::weak_ptr{m_token},
                callback = std::move(callback)](auto&&... arguments) mutable {
            if (!token.expired()) {
                callback(std::forward<decltype(arguments)>(arguments)...);
            }
        };
    }

private:
    std::shared_ptr<char> m_token = std::make_shared<char>();
};

}  // namespace woodshed
