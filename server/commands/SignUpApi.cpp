#include "server/commands/SignUpApi.h"

#include "framework/config/VelmorConfig.h"
#include "framework/storage/Hash.h"
#include "framework/storage/LocalPrefs.h"
#include "model/UserBasic.h"
#include "model/master/LocalDatabase.h"
#include "platform/core/Format.h"
#include "server/Session.h"
#include "server/commands/DeviceFields.h"

namespace velmor {
namespace {

void AdoptAccount(const SignUpData& data) {
    // Both raise before anything of the previous account is wiped.
    if (data.unique_id.isEmpty()) throw std::invalid_argument("the unique id is empty");
    Session::Open(data.session_id, data.key, data.token);

    UserBasic::Clear();
    LocalPrefs::Clear();
    UserBasic::SetUniqueId(data.unique_id);
    UserBasic::SetInquiryId(data.inquiry_code);
    UserBasic::SetKtid(data.ktid);
    LocalDatabase::CreateAllLocalDatabase();
}

}  // namespace

SignUpApi::SignUpApi(const QString& name, const QString& nonce, const QString& signature) : PlainApiBase("SignUp") {
    Parameter("name", name);
    Parameter("nonce", nonce);
    Parameter("signature", signature);
    SetRequest(DeviceFields::OfThisDevice());
    OnSuccess(AdoptAccount);
}

QString SignUpApi::Signature(const QString& nonce) {
    return Hash::GenerateSha512(Format("nonce={0}&secret={1}", nonce, VelmorConfig::NonceSecret()));
}

}  // namespace velmor
