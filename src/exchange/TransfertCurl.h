#pragma once

#include "exchange/Transport.h"

#include <curl/curl.h>

#include <optional>

// Where an FTP upload stands after its connection, as its client reads it from the server's replies,
// so that a failure names what failed.
struct EtapeFtp {
    int portDonnees = 0;          // the port the server named for the data connection; 0 before
    bool donneesOuvertes = false; // the server took the data connection and waits for the file
};

// One curl handle that the HTTP client and the FTP client prepares and runs to its end on
// the window thread: every time-out the library applies from the settings, the watch called about
// every 50 ms (false from it ends the transfer as cancelled), the transport's own message on failure. Kept
// for the run, so are its cookies.
class TransfertCurl {
public:
    TransfertCurl();
    ~TransfertCurl();
    TransfertCurl(const TransfertCurl&) = delete;
    TransfertCurl& operator=(const TransfertCurl&) = delete;

    CURL* facile() const { return m_facile; }
    // Runs the transfer prepared on facile(); nothing when it ended well. An FTP upload gives its
    // stage, which its callbacks keep up to date.
    std::optional<EchecReseau> executer(VeilleTransfert& veille, const EtapeFtp* etape = nullptr);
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
