#include "net/msg/Login.h"

#include "base/Gbk.h"
#include "net/msg/Link.h"
#include "standin/Families.h"
#include "standin/StandIn.h"

namespace {

bool IsOnline(const CStandIn& server, const std::string& account) {
    return std::ranges::any_of(server.Sessions(), [&](const auto& session) {
        return session->IsOpen() && Gbk::EqualNoCase(session->Account(), account);
    });
}

void LogIn(CSession& session, const LoginReq& request) {
    if (request.account.empty()) return session.Send(LoginAck{LoginResult::BadCredentials});
    if (!session.Account().empty() || IsOnline(session.Server(), request.account)) {
        return session.Send(LoginAck{LoginResult::AlreadyOnline});
    }
    session.SetAccount(request.account);
    session.Send(LoginAck{LoginResult::Ok, request.account});
    session.Server().LoggedIn.Invoke(session);
}

}  // namespace

bool IsLoginRequest(MsgId id) {
    return id == LoginReq::kId || id == ServerProbeAck::kId;
}

void ServeLogin(CStandIn& server) {
    server.On<LoginReq>(LogIn);
    server.Accept<KeepAlive, ServerProbeAck>();
}
