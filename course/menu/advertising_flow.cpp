/*
 * Takes consent and interstitial advertising through a chain of events, with the entry points and
 * handlers run under `attempt`, so that an exception ends only the step it arose in and becomes a
 * trace line. Set-up asks for consent information; the reply leads to a form or straight to a
 * status check, and a status that permits it initialises the network. Loading and showing an
 * interstitial is a separate path, gated by `showAdsBool` and not by that chain. The handlers
 * reuse `consentInformation`, which is null until a consent request has begun.
 */
#include "course/menu/advertising_flow.h"

#include "course/settings.h"

namespace woodshed::course {

void AdvertisingFlow::set_up() {
    showAdsBool = true;  // The open frames count on it, whatever goes wrong below.
    attempt([this] {
        AdvertisingSdk& sdk = *m_services.sdk;
        sdk.set_up(AdPlatform::admob, settings::ad_application);
        check_play_services();
        // The flag is already true if Play services answered with success, so only the other
        // results, a repair dialog included, reach a consent request here.
        if (sdk.is_supported() && sdk.supports(AdPlatform::admob) && !consent_started_bool) {
            start_consent_handlingF();
        }
    });
}

void AdvertisingFlow::request_interstitial(Frame open_frame) {
    if (showAdsBool) {
        traceF("loading banner, interstitial and video ads at frame " + std::to_string(open_frame));
        attempt([this] { loadInterstitialAdF(); });
    } else {
        traceF("frame: " + std::to_string(open_frame));
    }
}

void AdvertisingFlow::show_interstitial_if_loaded() {
    attempt([this] {
        // The pointer is null until a first load gets past the support check, hence the test
        // before `is_loaded`.
        if (interstitial && interstitial->is_loaded() && showAdsBool) {
            showInterstitialAdF();
        }
    });
}

void AdvertisingFlow::check_play_services() {
    PlayServices& play_services = *m_services.play_services;
    result = play_services.availability();
    if (result == PlayServices::success) {
        start_consent_handlingF();
        consent_started_bool = true;
    } else if (play_services.can_user_repair(result)) {
        play_services.show_repair_dialog(result);
    }
}

void AdvertisingFlow::start_consent_handlingF() {
    consentInformation = &m_services.consent->information();
    params = {.tagged_for_under_age_of_consent = false};
    listen(consentInformation->updated, &AdvertisingFlow::updateSuccessHandler);
    listen(consentInformation->update_failed, &AdvertisingFlow::updateFailureHandler);
    // Comes after both listeners, so that a reply raised at once still finds them.
    consentInformation->request_update(params);
}

void AdvertisingFlow::updateSuccessHandler() {
    if (consentInformation->is_form_available()) {
        listen(m_services.consent->form_loaded, &AdvertisingFlow::loadFormSuccessHandler);
        listen(m_services.consent->form_failed, &AdvertisingFlow::loadFormFailureHandler);
        m_services.consent->load_form();
    } else {
        checkConsentF();
    }
}

void AdvertisingFlow::updateFailureHandler(const ConsentError& error) {
    traceF("consent updateFailureHandler");
    traceF("ERROR: [" + std::to_string(error.identifier) + "] " + error.message);
}

void AdvertisingFlow::loadFormSuccessHandler() {
    // A form can be available when no answer is required; the status check then follows without
    // showing it.
    if (m_services.consent->information().status() == ConsentStatus::required) {
        listen(m_services.consent->form_dismissed, &AdvertisingFlow::dismissHandler);
        m_services.consent->show_form();
    } else {
        checkConsentF();
    }
}

void AdvertisingFlow::checkConsentF() {
    const ConsentStatus status = consentInformation->status();
    // Any other status, such as `required` after a form is dismissed, leaves the network
    // uninitialised.
    if (status == ConsentStatus::obtained || status == ConsentStatus::not_required) {
        initialiseAdsF();
    }
}

void AdvertisingFlow::initialiseAdsF() {
    if (!initialiseAdsBool) {
        listen(m_services.sdk->initialised, &AdvertisingFlow::initialisedHandler);
        m_services.sdk->initialise();
        // Set last: if `initialise` throws, a later status check can still try again.
        initialiseAdsBool = true;
    }
}

void AdvertisingFlow::initialisedHandler() {
    traceF("ads successfully intialized");
    showAdsBool = true;
}

void AdvertisingFlow::loadInterstitialAdF() {
    traceF("loadInsterstitialAdF");
    if (!m_services.sdk->supports_interstitials()) {
        return;
    }
    // Replaces, and so destroys, the interstitial of an earlier request. The return above leaves
    // that one in place.
    interstitial = m_services.sdk->create_interstitial();
    interstitial->set_ad_unit(settings::ad_unit);
    interstitial->load();
    listen(interstitial->loaded, &AdvertisingFlow::interstitial_loadedHandler);
    listen(interstitial->failed, &AdvertisingFlow::interstitial_errorHandler);
    listen(interstitial->shown, &AdvertisingFlow::interstitial_showHandler);
    listen(interstitial->dismissed, &AdvertisingFlow::interstitial_dismissedHandler);
}

void AdvertisingFlow::showInterstitialAdF() {
    traceF("showInterstitialAdF");
    interstitial->show();
}

void AdvertisingFlow::attempt(const std::function<void()>& step) {
    try {
        step();
    } catch (const std::exception& error) {
        traceF(error.what());
    }
}

}  // namespace woodshed::course
