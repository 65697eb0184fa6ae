#pragma once

#include <openssl/evp.h>
#include <openssl/x509.h>

#include <string>

namespace maker {

// A fresh key and a certificate for 127.0.0.1 signed by that key, made in
// memory at start-up and trusted by no one: for checking that clients refuse
// certificates they cannot verify.
class SelfSignedCertificate {
 public:
  SelfSignedCertificate();
  ~SelfSignedCertificate();
  SelfSignedCertificate(const SelfSignedCertificate&) = delete;
  SelfSignedCertificate& operator=(const SelfSignedCertificate&) = delete;

  // False when OpenSSL could not make them; the pointers are then null.
  bool valid() const { return certificate_ && key_; }
  X509* certificate() const { return certificate_; }
  EVP_PKEY* key() const { return key_; }
  // The certificate in PEM, for a client told to trust it; empty when not valid.
  std::string pem() const;

 private:
  X509* certificate_ = nullptr;
  EVP_PKEY* key_ = nullptr;
};

}  // namespace maker
