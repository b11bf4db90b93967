#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

// What the course asks of an advertising network, its consent platform and Play services.
//
// Every request returns at once and is answered in a later turn by an event. An object that has
// been destroyed raises no more events. Any operation may throw a `std::exception`.

namespace woodshed {

template <class... Details>
class Event {
public:
    void listen(std::function<void(Details...)> handler) {
        m_handlers.push_back(std::move(handler));
    }

    void raise(Details... details) const {
        for (const auto handlers = m_handlers; const auto& handler : handlers) {
            handler(details...);
        }
    }

private:
    std::vector<std::function<void(Details...)>> m_handlers;
};

class Interstitial {
public:
    virtual ~Interstitial() = default;

    virtual void set_ad_unit(std::string_view identifier) = 0;
    virtual void load() = 0;
    virtual bool is_loaded() const = 0;
    virtual void show() = 0;

    Event<> loaded;
    Event<int> failed;  ///< With an error code.
    Event<> shown;
    Event<> dismissed;
};

enum class AdPlatform { admob };

class AdvertisingSdk {
public:
    virtual ~AdvertisingSdk() = default;

    virtual bool is_supported() const = 0;
    virtual bool supports(AdPlatform platform) const = 0;
    virtual void set_up(AdPlatform platform, std::string_view application_identifier) = 0;
    virtual void initialise() = 0;
    virtual bool supports_interstitials() const = 0;
    virtual std::unique_ptr<Interstitial> create_interstitial() = 0;

    Event<> initialised;
};

enum class ConsentStatus { unknown, required, not_required, obtained };

struct ConsentRequestParameters {
    bool tagged_for_under_age_of_consent = false;
};

struct ConsentError {
    int identifier = 0;
    std::string message;
};

class ConsentInformation {
public:
    virtual ~ConsentInformation() = default;

    virtual void request_update(const ConsentRequestParameters& parameters) = 0;
    virtual bool is_form_available() const = 0;
    virtual ConsentStatus status() const = 0;

    Event<> updated;
    Event<const ConsentError&> update_failed;
};

class ConsentPlatform {
public:
    virtual ~ConsentPlatform() = default;

    virtual ConsentInformation& information() = 0;
    virtual void load_form() = 0;
    virtual void show_form() = 0;

    Event<> form_loaded;
    Event<> form_failed;
    Event<> form_dismissed;
};

class PlayServices {
public:
    static constexpr int success = 0;

    virtual ~PlayServices() = default;

    virtual int availability() const = 0;
    virtual bool can_user_repair(int result) const = 0;
    virtual void show_repair_dialog(int result) = 0;
};

/// One course menu's own services, which answer its requests and no other menu's.
struct Advertising {
    std::unique_ptr<AdvertisingSdk> sdk;
    std::unique_ptr<ConsentPlatform> consent;
    std::unique_ptr<PlayServices> play_services;
};

class AdvertisingProvider {
public:
    virtual ~AdvertisingProvider() = default;

    /// Whatever the services show will be in that language. This alone must not throw.
    virtual Advertising connect(std::string_view language_code) = 0;
};

}  // namespace woodshed
