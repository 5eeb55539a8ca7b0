/*
 * Takes a session from login request to admitted account. LogIn remembers the requested account,
 * then admits it at once or sends a token or card challenge, whose answer comes back through
 * CheckSecondFactor. Both ways end in Admit, which sets the session's account and then raises
 * LoggedIn.
 */
#include "net/msg/Login.h"

#include "base/Cipher.h"
#include "base/Gbk.h"
#include "net/msg/Link.h"
#include "standin/Families.h"
#include "standin/StandIn.h"

// Any account logs in with any password. An account's name can ask for more, so that every path can be tried: see
// docs/protocol.md.
namespace {

constexpr std::string_view kMatrixCells = "A1C4E2";

// Kept per session because a second-factor answer is checked without its account; each new login
// request replaces it.
struct PendingLogin {
    std::string account;
};

bool IsOnline(const CStandIn& server, const std::string& account) {
    return std::ranges::any_of(server.Sessions(), [&](const auto& session) {
        // A closed session does not block a new login, and case is ignored: with "Anna" online,
        // "anna" is refused.
        return session->IsOpen() && Gbk::EqualNoCase(session->Account(), account);
    });
}

void Admit(CSession& session) {
    const std::string& account = session.State<PendingLogin>().account;
    if (account.empty()) return session.Send(LoginAck{LoginResult::BadCredentials});
    if (!session.Account().empty() || IsOnline(session.Server(), account))
        return session.Send(LoginAck{LoginResult::AlreadyOnline});
    // Set before LoggedIn is raised, so its listeners find the account on the session.
    session.SetAccount(account);
    session.Send(LoginAck{LoginResult::Ok, account, account.starts_with("secure-")});
    session.Server().LoggedIn.Invoke(session);
}

void LogIn(CSession& session, const LoginReq& request) {
    session.State<PendingLogin>().account = request.account;
    // Prefixes are matched by exact case: "token-7" is challenged, "Token-7" goes straight to
    // Admit.
    if (request.account.starts_with("token-")) session.Send(TokenChallenge{});
    else if (request.account.starts_with("card-")) session.Send(MatrixCardChallenge{std::string(kMatrixCells)});
    else Admit(session);
}

void CheckSecondFactor(CSession& session, const std::string& typed) {
    // The remembered account stays in place, so after an empty answer another can follow without a
    // new login request.
    if (typed.empty()) session.Send(LoginAck{LoginResult::BadSecondFactor});
    else Admit(session);
}

}  // namespace

bool IsLoginRequest(MsgId id) {
    return id == LoginReq::kId || id == TokenReq::kId || id == MatrixCardReq::kId || id == ServerProbeAck::kId;
}

void ServeLogin(CStandIn& server) {
    server.On<LoginReq>(LogIn);
    server.On<TokenReq>([](CSession& session, const TokenReq& request) { CheckSecondFactor(session, request.token); });
    server.On<MatrixCardReq>(
        [](CSession& session, const MatrixCardReq& request) { CheckSecondFactor(session, request.answer); });
    server.On<SecurityPasswordReq>([](CSession& session, const SecurityPasswordReq& request) {
        const bool empty = request.digest == MD5HexString({});
        session.Send(SecurityPasswordAck{empty ? SecurityPasswordAck::kWrong : SecurityPasswordAck::kRight});
    });
    server.Accept<KeepAlive, ServerProbeAck, SecurityStateReq>();
}
