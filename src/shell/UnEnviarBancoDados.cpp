#include "shell/UnEnviarBancoDados.h"

#include "platform/core/Messages.h"
#include "platform/core/Paths.h"
#include "platform/net/Smtp.h"
#include "platform/net/Transfer.h"
#include "shared/MainConnection.h"
#include "shared/UnCampoFixo.h"
#include "shared/UnWeb.h"
#include "shell/UnAtualizacao.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSettings>
#include <QTemporaryDir>
#include <QUrl>

#include <zip.h>

namespace {

QString parteEmpresa(const QString& nmEmpresa)
{
    return nmEmpresa.left(10).replace(QLatin1Char(' '), QLatin1Char('_'));
}

QString setting(const char* chave) { return shared::settingValue(QString::fromLatin1(chave)).trimmed(); }

}  // namespace

QString NomeArquivoEnvioBanco(const QString& nmEmpresa, const QString& versaoErp, const QString& scriptRodado)
{
    QString nome = parteEmpresa(nmEmpresa) + QStringLiteral("_V") + versaoErp + QStringLiteral("_BD") + scriptRodado
                   + QStringLiteral(".zip");
    return RemoveAcentos(nome.replace(QLatin1Char(' '), QLatin1Char('_')));
}

QString NomePastaEnvioBanco(const QString& nmEmpresa, const QDateTime& momento)
{
    return RemoveAcentos(parteEmpresa(nmEmpresa) + QLatin1Char('_') + momento.toString(QStringLiteral("yyyyMMddHHmmss")));
}

QString GeraSenhaEnvio()
{
    // No look-alike letters: the user reads it out to support.
    static const QString alfabeto = QStringLiteral("ABCDEFGHJKLMNPQRSTUVWXYZabcdefghijkmnpqrstuvwxyz23456789");
    QString senha;
    for (int i = 0; i < 20; ++i)
        senha += alfabeto.at(int(QRandomGenerator::system()->bounded(quint32(alfabeto.size()))));
    return senha;
}

bool EnderecoEnvioSeguro(const QString& url)
{
    const QUrl u(url.trimmed(), QUrl::StrictMode);
    const QString esquema = u.scheme().toLower();
    return u.isValid() && !u.host().isEmpty() && (esquema == QLatin1String("ftps") || esquema == QLatin1String("sftp"));
}

namespace {

// The traditional zip encryption, written here: the library's own writer
// builds a wrong key stream on 64-bit systems (its checksum table has the
// wrong element type), so its archives never open with their password. The
// data is deflated here and handed to the library raw, already encrypted.
class CifraZip {
public:
    explicit CifraZip(const QByteArray& senha)
    {
        for (char c : senha)
            atualiza(static_cast<unsigned char>(c));
    }
    unsigned char cifra(unsigned char c)
    {
        const unsigned t = (chaves_[2] & 0xffff) | 2;
        const auto saida = static_cast<unsigned char>(c ^ (((t * (t ^ 1)) >> 8) & 0xff));
        atualiza(c);
        return saida;
    }
    void cifra(QByteArray& dados)
    {
        for (char& c : dados)
            c = static_cast<char>(cifra(static_cast<unsigned char>(c)));
    }

private:
    static quint32 crc(quint32 valor, unsigned char c) { return tabela_[(valor ^ c) & 0xff] ^ (valor >> 8); }
    void atualiza(unsigned char c)
    {
        chaves_[0] = crc(chaves_[0], c);
        chaves_[1] = (chaves_[1] + (chaves_[0] & 0xff)) * 134775813u + 1;
        chaves_[2] = crc(chaves_[2], static_cast<unsigned char>(chaves_[1] >> 24));
    }
    inline static const z_crc_t* tabela_ = get_crc_table();
    quint32 chaves_[3] = {0x12345678u, 0x23456789u, 0x34567890u};
};

// Deflates (raw) and encrypts one open file into the open entry.
bool gravaEntradaCifrada(zipFile zf, QFile& f, CifraZip& cifra)
{
    z_stream z{};
    if (deflateInit2(&z, Z_DEFAULT_COMPRESSION, Z_DEFLATED, -MAX_WBITS, DEF_MEM_LEVEL, Z_DEFAULT_STRATEGY) != Z_OK)
        return false;
    bool ok = true;
    QByteArray saida(1 << 16, Qt::Uninitialized);
    for (bool fim = false; ok && !fim;) {
        QByteArray bloco = f.read(1 << 20);
        fim = bloco.isEmpty();
        if (f.error() != QFileDevice::NoError)
            ok = false;
        z.next_in = reinterpret_cast<Bytef*>(bloco.data());
        z.avail_in = uInt(bloco.size());
        do {
            z.next_out = reinterpret_cast<Bytef*>(saida.data());
            z.avail_out = uInt(saida.size());
            const int r = deflate(&z, fim ? Z_FINISH : Z_NO_FLUSH);
            if (r == Z_STREAM_ERROR) {
                ok = false;
                break;
            }
            QByteArray pedaco = saida.left(saida.size() - qsizetype(z.avail_out));
            cifra.cifra(pedaco);
            if (!pedaco.isEmpty() && zipWriteInFileInZip(zf, pedaco.constData(), unsigned(pedaco.size())) != ZIP_OK)
                ok = false;
        } while (ok && z.avail_out == 0);
    }
    deflateEnd(&z);
    return ok;
}

}  // namespace

QString CompactaComSenha(const QString& destino, const QStringList& arquivos, const QString& senha)
{
    if (senha.isEmpty())
        return QStringLiteral("no password");
    QFile::remove(destino);
    zipFile zf = zipOpen64(QFile::encodeName(destino).constData(), APPEND_STATUS_CREATE);
    if (!zf)
        return QStringLiteral("cannot create ") + destino;
    const QByteArray chave = senha.toUtf8();
    QString erro;
    for (const QString& caminho : arquivos) {
        QFile f(caminho);
        if (!f.open(QIODevice::ReadOnly)) {
            erro = QStringLiteral("cannot read ") + caminho;
            break;
        }
        // The encryption header ends with the data's checksum, so it is
        // read once before the data.
        uLong crc = crc32(0L, Z_NULL, 0);
        QByteArray bloco;
        while (!(bloco = f.read(1 << 20)).isEmpty())
            crc = crc32(crc, reinterpret_cast<const Bytef*>(bloco.constData()), uInt(bloco.size()));
        const qint64 tamanho = f.size();
        f.seek(0);
        zip_fileinfo info{};
        const QDateTime quando = QFileInfo(f).lastModified();
        info.tmz_date = {uInt(quando.time().second()), uInt(quando.time().minute()), uInt(quando.time().hour()),
                         uInt(quando.date().day()), uInt(quando.date().month() - 1), uInt(quando.date().year())};
        const QByteArray nome = QFileInfo(caminho).fileName().toUtf8();
        // Raw and without the library's password: it writes what it is
        // given, and the entry is only flagged as encrypted (bit 0).
        constexpr uLong kCifrado = 1;
        if (zipOpenNewFileInZip4_64(zf, nome.constData(), &info, nullptr, 0, nullptr, 0, nullptr, Z_DEFLATED,
                                    Z_DEFAULT_COMPRESSION, 1, -MAX_WBITS, DEF_MEM_LEVEL, Z_DEFAULT_STRATEGY,
                                    nullptr, crc, 0, kCifrado, 1)
            != ZIP_OK) {
            erro = QStringLiteral("cannot add ") + caminho;
            break;
        }
        CifraZip cifra(chave);
        QByteArray cabecalho(12, Qt::Uninitialized);
        for (qsizetype i = 0; i < 11; ++i)
            cabecalho[i] = static_cast<char>(QRandomGenerator::system()->bounded(256));
        cabecalho[11] = static_cast<char>((crc >> 24) & 0xff);
        cifra.cifra(cabecalho);
        bool ok = zipWriteInFileInZip(zf, cabecalho.constData(), unsigned(cabecalho.size())) == ZIP_OK;
        ok = ok && gravaEntradaCifrada(zf, f, cifra);
        if (zipCloseFileInZipRaw64(zf, ZPOS64_T(tamanho), crc) != ZIP_OK || !ok) {
            erro = QStringLiteral("cannot write ") + caminho;
            break;
        }
    }
    if (zipClose(zf, nullptr) != ZIP_OK && erro.isEmpty())
        erro = QStringLiteral("cannot finish ") + destino;
    if (!erro.isEmpty())
        QFile::remove(destino);
    return erro;
}

ResultadoEnvioBanco EnviaBancoDados(const QString& nmEmpresa, const QDateTime& agora)
{
    namespace ui = platform::ui;
    ResultadoEnvioBanco r;
    const QString endereco = setting("Suporte/EnderecoEnvio");
    if (!EnderecoEnvioSeguro(endereco)) {
        ui::showWarning(QStringLiteral("O endereço de envio ao suporte não está configurado ou não é seguro. "
                                       "Informe um endereço ftps:// ou sftp:// na configuração (Suporte/EnderecoEnvio)."));
        return r;
    }

    // The database file: the server ini's "Database/name" beside that ini.
    const QString ini = shared::serverIniPath();
    if (ini.isEmpty() || !QFileInfo(ini).isFile()) {
        ui::showError(QStringLiteral("Não foi encontrado o arquivo de inicialização"));
        return r;
    }
    const QString nomeBanco = QSettings(ini, QSettings::IniFormat).value(QStringLiteral("Database/name")).toString().trimmed();
    const QString banco = platform::joinPath(shared::serverIniFolder(), nomeBanco);
    if (nomeBanco.isEmpty() || !QFileInfo(banco).isFile()) {
        ui::showWarning(QStringLiteral("Não foi encontrado o arquivo do banco de dados: ") + banco);
        return r;
    }

    // Copy and archive live in a temporary folder that goes whatever happens.
    QTemporaryDir temporaria;
    if (!temporaria.isValid()) {
        ui::showError(QStringLiteral("O sistema não conseguiu copiar o arquivo de banco de dados."));
        return r;
    }
    const QString copia = temporaria.filePath(QStringLiteral("TESSARYN.FDB"));
    if (!QFile::copy(banco, copia) || !QFileInfo(copia).isFile()) {
        ui::showError(QStringLiteral("O sistema não conseguiu copiar o arquivo de banco de dados."));
        return r;
    }

    r.arquivo = NomeArquivoEnvioBanco(nmEmpresa, VersaoERP, QString::number(ScriptRodado));
    r.pasta = NomePastaEnvioBanco(nmEmpresa, agora);
    const QString pacote = temporaria.filePath(r.arquivo);
    const QString senha = GeraSenhaEnvio();
    // The archive's name carries the program and schema versions; the
    // program file itself is not sent.
    const QString erroPacote = CompactaComSenha(pacote, {copia}, senha);
    if (!erroPacote.isEmpty()) {
        ui::showError(QStringLiteral("Não foi possível compactar o banco de dados: ") + erroPacote);
        return r;
    }

    platform::net::UploadOptions opcoes;
    opcoes.user = setting("Suporte/UsuarioEnvio");
    opcoes.password = shared::settingValue(QStringLiteral("Suporte/SenhaEnvio"));
    opcoes.caFile = setting("Web/CertificadosCA");
    QString destino = endereco;
    if (!destino.endsWith(QLatin1Char('/')))
        destino += QLatin1Char('/');
    destino += QString::fromLatin1(QUrl::toPercentEncoding(r.pasta)) + QLatin1Char('/')
               + QString::fromLatin1(QUrl::toPercentEncoding(r.arquivo));
    const platform::net::TransferResult envio = platform::net::uploadFile(destino, pacote, opcoes);
    if (!envio.ok) {
        ui::showError(QStringLiteral("Erro na transferencia do arquivo para o FTP. O banco de dados não foi enviado.\n")
                      + envio.error);
        return r;
    }
    r.enviado = true;
    r.senha = senha;

    // The link goes to support; the password does not (the user tells it).
    const QString servidorEmail = setting("Suporte/ServidorEmail");
    const QString caixa = setting("Suporte/EmailSuporte");
    QStringList destinatarios;
    for (const QString& d : setting("Suporte/EmailDestino").split(QRegularExpression(QStringLiteral("[,;]"))))
        if (!d.trimmed().isEmpty())
            destinatarios << d.trimmed();
    if (servidorEmail.isEmpty() || caixa.isEmpty() || destinatarios.isEmpty()) {
        ui::showWarning(QStringLiteral("Não foi possível enviar o email para o suporte: o email não está configurado."));
    } else {
        const platform::net::SmtpAccount conta{servidorEmail, caixa,
                                               shared::settingValue(QStringLiteral("Suporte/SenhaEmail")),
                                               setting("Web/CertificadosCA")};
        const platform::net::MailMessage mensagem{
            caixa, QCoreApplication::applicationName(), destinatarios,
            QStringLiteral("Envio de Banco de Dados - ") + r.arquivo,
            QStringLiteral("Link para baixar o Banco de Dados: ") + RetornaURLServidorArquivos()
                + QStringLiteral("/suporte/Dados/") + r.pasta};
        const platform::net::SmtpResult enviado = platform::net::sendMail(conta, mensagem);
        if (enviado.loginRefused)
            ui::showError(QStringLiteral("Erro de autenticação no envio do email"));
        else if (!enviado.ok)
            ui::showError(QStringLiteral("Não foi possível enviar o email para o suporte"));
    }
    ui::showWarning(QStringLiteral("Arquivo enviado com sucesso!"));
    return r;
}
