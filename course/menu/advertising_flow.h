#pragma once

#include "platform/advertising/advertising.h"
#include "platform/host.h"

namespace woodshed::course {

/// One course menu's dealings with consent and advertising. It never holds the menu up, raises
/// nothing to it, and shows the learner nothing of its own.
class AdvertisingFlow {
public:
    AdvertisingFlow(Advertising services, Listener trace)
        : m_services(std::move(services)), m_trace(std::move(trace)) {}

    AdvertisingFlow(const AdvertisingFlow&) = delete;
    AdvertisingFlow& operator=(const AdvertisingFlow&) = delete;

    /// Starts at most one consent request, whose outcome decides whether the network is
    /// initialised.
    void set_up();

    /// Asks for a new interstitial, whatever the consent outcome.
    void request_interstitial(Frame open_frame);

    void show_interstitial_if_loaded();

private:
    void start_consent_handlingF();
    void updateSuccessHandler();
    void updateFailureHandler(const ConsentError& error);
    void loadFormSuccessHandler();
    void loadFormFailureHandler() {}
    void dismissHandler() { checkConsentF(); }
    void checkConsentF();
    void initialiseAdsF();
    void initialisedHandler();

    void loadInterstitialAdF();
    void showInterstitialAdF();
    void interstitial_loadedHandler() { traceF("interstitial add loaded"); }
    void interstitial_errorHandler(int code) { traceF("Error: " + std::to_string(code)); }
    void interstitial_showHandler() { traceF("interstitial shown"); }
    void interstitial_dismissedHandler() { traceF("interstitial dismissed"); }

    void traceF(std::string_view text) const { m_trace(text); }

    void check_play_services();

    /// Runs `step`, and passes the text of any error in it to `traceF`.
    void attempt(const std::function<void()>& step);

    template <class... Details>
    void listen(Event<Details...>& event, void (AdvertisingFlow::*handler)(Details...)) {
        event.listen([this, handler](Details... details) {
            attempt([&] { (this->*handler)(details...); });
        });
    }

    Advertising m_services;
    Listener m_trace;

    bool showAdsBool = false;
    bool initialiseAdsBool = false;
    bool consent_started_bool = false;
    int result = 0;
    ConsentInformation* consentInformation = nullptr;
    ConsentRequestParameters params;
    std::unique_ptr<Interstitial> interstitial;
};

}  // namespace woodshed::course
