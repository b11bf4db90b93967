/*
 * Stands in for an advertising network, a consent platform and Play services, with two movies
 * shown on the stage. Each call to `connect` makes a fresh set of services, but all of them work
 * on the provider's one `Memory`, so what happens in one menu counts in the others. Requests are
 * answered through posted calls or a `Modal`, never before they return. The provider and the stage
 * must outlive the services, which hold references to both.
 */
#include "platform/advertising/local_provider.h"

#include "platform/advertising/modal.h"

namespace woodshed {
namespace {

using Answer = LocalProvider::Answer;

/// What each of a menu's services works with.
struct Setting {
    // Each service keeps a copy of the setting, but the copies refer to the same stage and memory.
    Stage& stage;
    LocalProvider::Memory& memory;
    std::string language_code;
};

class HouseAd : public Interstitial {
public:
    // For the language code "en" the movie is "ads/interstitial_en".
    explicit HouseAd(const Setting& setting)
        : m_setting(setting), m_modal(setting.stage, "ads/interstitial_" + setting.language_code) {}

    void set_ad_unit(std::string_view /*identifier*/) override {}
    bool is_loaded() const override { return m_modal.is_loaded(); }

    void load() override {
        m_setting.stage.host().report("ad request");
        // Decided at the time of the request: an initialisation that is still waiting for its turn
        // comes too late for this ad. The failure is posted, so that the caller hears of it only
        // after `load` has returned.
        if (m_setting.memory.initialised) {
            m_modal.load([this] { report_load(); });
        } else {
            m_setting.stage.post(m_lifetime.guard([this] { failed.raise(not_initialised); }));
        }
    }

    void show() override {
        m_setting.stage.host().report("ad shown");
        // Needs a loaded movie and uses it up, so each showing takes a `load` of its own.
        m_modal.show({{"ad_close", [this] { dismissed.raise(); }}});
        m_setting.stage.post(m_lifetime.guard([this] { shown.raise(); }));
    }

private:
    enum ErrorCode { not_initialised = 1, no_ad };

    void report_load() const {
        // The modal reports only that the fetch is over, so whether there is an ad must be asked
        // here.
        if (is_loaded()) {
            loaded.raise();
        } else {
            failed.raise(no_ad);
        }
    }

    Setting m_setting;
    Modal m_modal;
    Lifetime m_lifetime;
};

class LocalSdk : public AdvertisingSdk {
public:
    explicit LocalSdk(Setting setting) : m_setting(std::move(setting)) {}

    bool is_supported() const override { return true; }
    bool supports(AdPlatform /*platform*/) const override { return true; }
    void set_up(AdPlatform /*platform*/, std::string_view /*application_identifier*/) override {}
    bool supports_interstitials() const override { return true; }

    void initialise() override {
        // The flag is set in the later turn too, together with the event. If this object is gone
        // by then, neither happens.
        m_setting.stage.post(m_lifetime.guard([this] {
            m_setting.memory.initialised = true;
            initialised.raise();
        }));
    }

    std::unique_ptr<Interstitial> create_interstitial() override {
        return std::make_unique<HouseAd>(m_setting);
    }

private:
    Setting m_setting;
    Lifetime m_lifetime;
};

// Is both the platform and its information. The inheritance is private, so callers reach the
// second only through `information`.
class LocalConsent : public ConsentPlatform, private ConsentInformation {
public:
    explicit LocalConsent(const Setting& setting)
        : m_setting(setting), m_form(setting.stage, "ads/consent_" + setting.language_code) {}

    ConsentInformation& information() override { return *this; }

    void load_form() override {
        // Another menu may have asked in the meantime.
        m_form.load([this] {
            if (m_form.is_loaded() && is_form_available()) {
                form_loaded.raise();
            } else {
                form_failed.raise();
            }
        });
    }

    void show_form() override {
        m_setting.stage.host().report("consent form");
        // Set as soon as the form opens, so that no other menu finds a form available while this
        // one waits for its answer.
        m_setting.memory.answer = Answer::awaited;
        m_form.show({{"consent_agree", [this] { dismiss(Answer::agreed); }},
                     {"consent_decline", [this] { dismiss(Answer::declined); }}});
    }

private:
    void request_update(const ConsentRequestParameters& /*parameters*/) override {
        // There is nothing to look up, so an update always succeeds and `update_failed` is never
        // raised.
        m_setting.stage.post(m_lifetime.guard([this] { updated.raise(); }));
    }

    /// A learner is asked once, whatever the answer.
    bool is_form_available() const override { return m_setting.memory.answer == Answer::none; }

    ConsentStatus status() const override {
        // Only agreement counts as obtained. After a refusal the status stays `required` although
        // no form is available any more.
        return m_setting.memory.answer == Answer::agreed ? ConsentStatus::obtained
                                                         : ConsentStatus::required;
    }

    void dismiss(Answer answer) {
        // Stored before the event, so that its handlers already read the new status.
        m_setting.memory.answer = answer;
        form_dismissed.raise();
    }

    Setting m_setting;
    Modal m_form;
    Lifetime m_lifetime;
};

/// Nothing here depends on Play services, so there is never anything to repair.
class NoNeedForPlayServices : public PlayServices {
    int availability() const override { return success; }
    bool can_user_repair(int /*result*/) const override { return false; }
    void show_repair_dialog(int /*result*/) override {}
};

}  // namespace

Advertising LocalProvider::connect(std::string_view language_code) {
    // The code is copied into a string, since the view need not outlast this call.
    const Setting setting{m_stage, m_memory, std::string{language_code}};
    return {std::make_unique<LocalSdk>(setting), std::make_unique<LocalConsent>(setting),
            std::make_unique<NoNeedForPlayServices>()};
}

}  // namespace woodshed
