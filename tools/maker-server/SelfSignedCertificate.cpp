#include "tools/maker-server/SelfSignedCertificate.h"

#include <openssl/pem.h>
#include <openssl/x509v3.h>

#include <memory>

namespace maker {

namespace {
constexpr long kValidSeconds = 24 * 60 * 60;

bool sign(X509* certificate, EVP_PKEY* key) {
  X509_NAME* name = X509_get_subject_name(certificate);
  X509_EXTENSION* altName = X509V3_EXT_conf_nid(nullptr, nullptr, NID_subject_alt_name, "IP:127.0.0.1");
  // The order matters: version value 2 means v3, which extensions need; the issuer is copied from
  // the subject, so the CN goes in first; signing comes last because the signature covers the
  // other fields.
  const bool signedOk =
      altName && X509_set_version(certificate, 2) && ASN1_INTEGER_set(X509_get_serialNumber(certificate), 1) &&
      X509_gmtime_adj(X509_getm_notBefore(certificate), 0) &&
      X509_gmtime_adj(X509_getm_notAfter(certificate), kValidSeconds) && X509_set_pubkey(certificate, key) &&
      X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1,
                                 0) &&
      X509_set_issuer_name(certificate, name) && X509_add_ext(certificate, altName, -1) &&
      X509_sign(certificate, key, EVP_sha256()) > 0;
  // X509_add_ext stores a copy, so this one is freed on success and failure alike; null is
  // accepted.
  X509_EXTENSION_free(altName);
  return signedOk;
}
}  // namespace

SelfSignedCertificate::SelfSignedCertificate() : certificate_(X509_new()), key_(EVP_EC_gen("P-256")) {
  if (!certificate_ || !key_ || !sign(certificate_, key_)) {
    X509_free(certificate_);
    EVP_PKEY_free(key_);
    // Null keeps the destructor from freeing them a second time.
    certificate_ = nullptr;
    key_ = nullptr;
  }
}

std::string SelfSignedCertificate::pem() const {
  std::unique_ptr<BIO, int (*)(BIO*)> out(BIO_new(BIO_s_mem()), BIO_free);
  if (!certificate_ || !out || PEM_write_bio_X509(out.get(), certificate_) != 1) return {};
  char* data = nullptr;
  // The bytes belong to the BIO and have no terminating NUL, hence the size and the copy.
  long size = BIO_get_mem_data(out.get(), &data);
  return std::string(data, static_cast<std::size_t>(size));
}

SelfSignedCertificate::~SelfSignedCertificate() {
  X509_free(certificate_);
  EVP_PKEY_free(key_);
}

}  // namespace maker
