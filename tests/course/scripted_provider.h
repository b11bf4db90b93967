/*
 * Stands in for the advertising services with answers that a test writes down beforehand. A
 * ScriptedProvider hands out Service objects that share one AdScript: they read their answers from
 * it at the time of the call and add what they are asked to its list. The script also gets
 * pointers to the services, through which a test can reach them. A change to the script therefore
 * affects services already handed out.
 */
#pragma once

#include <stdexcept>
#include <utility>

#include "platform/advertising/advertising.h"

namespace woodshed::testing {

/// How the services behave, and what was asked of them. The test raises their events itself.
struct AdScript {
    int availability = PlayServices::success;
    bool repairable = false;
    bool sdk_supported = true;
    bool admob_supported = true;
    bool interstitials_supported = true;
    bool form_available = false;
    ConsentStatus status = ConsentStatus::unknown;
    // The question or request that is to fail, by the text that the services use for it, such as
    // "support" or "load".
    std::string throws_in;

    // In the order of the calls; one that throws is not listed.
    std::vector<std::string> requests;
    bool interstitial_loaded = false;
    // Borrowed from whoever holds the services, so these are of use only while the services live.
    // The first two are set by connect(), the last by create_interstitial().
    AdvertisingSdk* sdk = nullptr;
    ConsentPlatform* consent = nullptr;
    Interstitial* interstitial = nullptr;

    template <class Answer>
    Answer answer(const std::string& question, Answer value) const {
        // With throws_in at "show", a call of request("show") throws here, before push_back()
        // runs, while "show form" still goes through.
        return question == throws_in ? throw std::runtime_error("broken: " + question) : value;
    }

    void request(const std::string& what) { requests.push_back(answer(what, what)); }
};

class ScriptedProvider : public AdvertisingProvider {
public:
    explicit ScriptedProvider(AdScript& script) : m_script(script) {}

    Advertising connect(std::string_view /*language_code*/) override {
        // Three separate objects over the same script, as each owner destroys its own.
        Advertising services{std::make_unique<Service>(m_script),
                             std::make_unique<Service>(m_script),
                             std::make_unique<Service>(m_script)};
        // Returning the services moves their owners but not the objects, so these pointers stay
        // good.
        m_script.sdk = services.sdk.get();
        m_script.consent = services.consent.get();
        return services;
    }

private:
    /// Can stand for any of the services.
    struct Service : AdvertisingSdk,
                     ConsentPlatform,
                     ConsentInformation,
                     PlayServices,
                     Interstitial {
        explicit Service(AdScript& given) : script(given) {}

        bool is_supported() const override {
            return script.answer("support", script.sdk_supported);
        }
        // Answers directly, so throws_in has no effect on it.
        bool supports(AdPlatform) const override { return script.admob_supported; }
        void set_up(AdPlatform, std::string_view) override { script.request("set up"); }
        void initialise() override { script.request("initialise"); }
        bool supports_interstitials() const override { return script.interstitials_supported; }
        std::unique_ptr<Interstitial> create_interstitial() override {
            auto created = std::make_unique<Service>(script);
            // A newer interstitial takes the place of the last one in the script, and starts out
            // as not loaded.
            script.interstitial = created.get();
            script.interstitial_loaded = false;
            return created;
        }

        // The platform and its information are one object, so both follow the same script.
        ConsentInformation& information() override { return *this; }
        void load_form() override { script.request("load form"); }
        void show_form() override { script.request("show form"); }
        void request_update(const ConsentRequestParameters& parameters) override {
            // The two texts let a test tell from the list which kind of update was asked for.
            script.request(parameters.tagged_for_under_age_of_consent ? "update for a child"
                                                                      : "update");
        }
        bool is_form_available() const override { return script.form_available; }
        ConsentStatus status() const override { return script.status; }

        int availability() const override {
            return script.answer("availability", script.availability);
        }
        bool can_user_repair(int) const override { return script.repairable; }
        void show_repair_dialog(int result) override {
            // The code becomes part of the text: a result of 2 is listed as "repair 2".
            script.request("repair " + std::to_string(result));
        }

        void set_ad_unit(std::string_view unit) override { script.request(std::string{unit}); }
        // Only lists the request. The test sets interstitial_loaded itself when the ad is to count
        // as loaded.
        void load() override { script.request("load"); }
        bool is_loaded() const override { return script.interstitial_loaded; }
        void show() override { script.request("show"); }

        AdScript& script;
    };

    // Held by reference here and in the services, so the script must outlive them all.
    AdScript& m_script;
};

}  // namespace woodshed::testing
