#pragma once

#include <mutex>

#include "standin/pages/Page.h"
#include "standin/world/World.h"

namespace standin {

/// The maker account's sign-up and login pages, and the game's two end pages that they redirect to.
class AccountPages {
public:
    static constexpr const char* Scope = "profile";

    AccountPages(World& world, QString baseUrl, Language language)
        : world(world), baseUrl(std::move(baseUrl)), say(language) {}

    /// None for any other page. Raises `Violation`.
    std::optional<HttpResponse> Serve(const HttpRequest& request);

private:
    enum class Door { SignUp, Login };

    HttpResponse ServeDoor(Door door, const HttpRequest& request);
    HttpResponse ShowForm(Door door, const HttpRequest& request, const QString& complaint = {}) const;
    HttpResponse ServeEnd(const HttpRequest& request);
    QString Explain(PageResult result) const;

    /// A one-time code that tells the end page who has logged in.
    QString IssueCode(const QString& mail);
    /// The mail address that `code` stood for; empty when unknown.
    QString RedeemCode(const QString& code);

    World& world;
    const QString baseUrl;
    const Language say;
    std::mutex mutex;
    std::map<QString, QString> mailByCode;
};

}  // namespace standin
