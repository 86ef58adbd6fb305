package tovu.local.wire;

import java.io.ByteArrayInputStream;
import java.io.IOException;
import java.nio.charset.StandardCharsets;
import java.nio.file.Files;
import java.nio.file.NoSuchFileException;
import java.nio.file.Path;
import java.security.GeneralSecurityException;
import java.security.InvalidKeyException;
import java.security.KeyFactory;
import java.security.KeyStore;
import java.security.PrivateKey;
import java.security.PublicKey;
import java.security.Signature;
import java.security.cert.Certificate;
import java.security.cert.CertificateException;
import java.security.cert.CertificateFactory;
import java.security.spec.InvalidKeySpecException;
import java.security.spec.PKCS8EncodedKeySpec;
import java.util.Base64;
import java.util.List;
import java.util.Map;
import java.util.regex.Matcher;
import java.util.regex.Pattern;
import javax.net.ssl.KeyManagerFactory;

/** What one side shows itself by under TLS, from files in PEM: a certificate, and the private key of that. */
public final class Identity {
    private static final char[] NO_PASSWORD = {};
    private static final String KEY = "(?s)-----BEGIN PRIVATE KEY-----(.*?)-----END PRIVATE KEY-----";
    private static final Map<String, String> SIGNATURES =
            Map.of("EC", "SHA256withECDSA", "RSA", "SHA256withRSA", "EdDSA", "EdDSA");

    private Identity() {
    }

    public static KeyManagerFactory of(Path certificate, Path key) throws IOException, GeneralSecurityException {
        List<Certificate> chain = certificates(certificate);
        PrivateKey secret = key(key);
        if (!belongs(secret, chain.get(0).getPublicKey())) {
            throw new IOException("the key in '" + key + "' is not that of the certificate in '" + certificate + "'");
        }
        KeyStore store = KeyStore.getInstance(KeyStore.getDefaultType());
        store.load(null, null);
        store.setKeyEntry("own", secret, NO_PASSWORD, chain.toArray(Certificate[]::new));
        KeyManagerFactory factory = KeyManagerFactory.getInstance(KeyManagerFactory.getDefaultAlgorithm());
        factory.init(store, NO_PASSWORD);
        return factory;
    }

    /** What the one has signed the other has to know again. */
    private static boolean belongs(PrivateKey key, PublicKey to) throws GeneralSecurityException {
        Signature signature = Signature.getInstance(SIGNATURES.get(key.getAlgorithm()));
        byte[] something = {1};
        signature.initSign(key);
        signature.update(something);
        byte[] signed = signature.sign();
        try {
            signature.initVerify(to);
            signature.update(something);
            return signature.verify(signed);
        } catch (InvalidKeyException e) {
            return false; // it is of another algorithm
        }
    }

    public static List<Certificate> certificates(Path file) throws IOException {
        List<Certificate> all;
        try {
            all = List.copyOf(CertificateFactory.getInstance("X.509")
                    .generateCertificates(new ByteArrayInputStream(read(file))));
        } catch (CertificateException e) {
            throw new IOException("'" + file + "' does not hold certificates in PEM", e);
        }
        if (all.isEmpty()) {
            throw new IOException("'" + file + "' holds no certificate");
        }
        return all;
    }

    private static PrivateKey key(Path file) throws IOException, GeneralSecurityException {
        Matcher pem = Pattern.compile(KEY).matcher(new String(read(file), StandardCharsets.ISO_8859_1));
        if (!pem.find()) {
            throw new IOException("'" + file + "' does not hold a private key in PEM (PKCS #8, without a password)");
        }
        PKCS8EncodedKeySpec encoded = new PKCS8EncodedKeySpec(Base64.getMimeDecoder().decode(pem.group(1)));
        for (String algorithm : SIGNATURES.keySet()) {
            try {
                return KeyFactory.getInstance(algorithm).generatePrivate(encoded);
            } catch (InvalidKeySpecException e) {
                // it is a key of another algorithm
            }
        }
        throw new IOException("'" + file + "' holds a private key of an unknown algorithm");
    }

    private static byte[] read(Path file) throws IOException {
        try {
            return Files.readAllBytes(file);
        } catch (NoSuchFileException e) {
            throw new IOException("'" + file + "' does not exist", e);
        } catch (IOException e) {
            throw new IOException("'" + file + "' cannot be read (" + e + ")", e);
        }
    }
}
