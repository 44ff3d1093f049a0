#pragma once

#include "exchange/Transport.h"

#include <curl/curl.h>

#include <optional>

// One curl handle that the HTTP client and the FTP client prepares and runs to its end on
// the window thread: connect, stall and overall time-outs from the settings, the watch called about
// every 50 ms (false from it ends the transfer as cancelled), the transport's own message on failure. Kept
// for the run, so are its cookies.
class TransfertCurl {
public:
    TransfertCurl();
    ~TransfertCurl();
    TransfertCurl(const TransfertCurl&) = delete;
    TransfertCurl& operator=(const TransfertCurl&) = delete;

    CURL* facile() const { return m_facile; }
    // Runs the transfer prepared on facile(); nothing when it ended well.
    std::optional<EchecReseau> executer(VeilleTransfert& veille);
    // The library's code of the last transfer (CURLE_OK when it ended well or was never run).
    CURLcode dernierCode() const { return m_code; }

private:
    CURL* m_facile = nullptr;
    CURLM* m_multi = nullptr;
    CURLcode m_code = CURLE_OK;
    // Whether the last transfer got past its connection (the library called back before its request).
    bool m_connexionOuverte = false;
    char m_erreur[CURL_ERROR_SIZE] = {};
};
