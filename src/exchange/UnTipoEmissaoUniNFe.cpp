#include "exchange/UnTipoEmissaoUniNFe.h"
#include "platform/core/SharedFile.h"

#include "platform/core/Messages.h"
#include "platform/core/Paths.h"
#include "platform/db/Sql.h"
#include "shared/MainConnection.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QThread>

#include <stdexcept>


namespace {

std::chrono::milliseconds& pausa()
{
    static std::chrono::milliseconds value{3000};
    return value;
}

std::function<void(const QString&, const QString&, const QString&)>& reenvio()
{
    static std::function<void(const QString&, const QString&, const QString&)> value = ReenviaNFeContingencia;
    return value;
}

exchange::ContingencyNotice& aviso()
{
    static exchange::ContingencyNotice value = [](const QString& texto, bool) { platform::ui::showInfo(texto); };
    return value;
}

const QString kArquivo = QStringLiteral("uninfe-alt-con.xml");

void criaPasta(const QString& pasta)
{
    if (!QDir().mkpath(pasta))
        throw std::runtime_error(("Não foi possível criar a pasta " + pasta).toStdString());
}

}  // namespace

namespace exchange {
void setEmissionTypePause(std::chrono::milliseconds pause) { pausa() = pause; }
void setContingencyResender(std::function<void(const QString&, const QString&, const QString&)> resender)
{
    reenvio() = resender ? std::move(resender) : ReenviaNFeContingencia;
}

void setContingencyNotice(ContingencyNotice notice)
{
    aviso() = notice ? std::move(notice) : [](const QString& texto, bool) { platform::ui::showInfo(texto); };
}

int& contingencyFilesFound()
{
    static int found = 0;
    return found;
}
}  // namespace exchange

QByteArray conteudoAlteracaoUniNFe(int codigoTipoEmissao)
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n"
           "<altConfUniNFe>\r\n"
           "<tpEmis>"
           + QByteArray::number(codigoTipoEmissao)
           + "</tpEmis>\r\n"
             "</altConfUniNFe>\r\n";
}

void ReenviaNFeContingencia(const QString& pastaRaiz, const QString& empresa, const QString& modo)
{
    static const QRegularExpression nomeSimples(QStringLiteral("^[0-9A-Za-z]+$"));
    if (!nomeSimples.match(empresa).hasMatch())
        throw std::runtime_error(("CNPJ inválido para a pasta do transmissor: " + empresa).toStdString());
    const QString pastaEmpresa = platform::joinPath(platform::nativePath(pastaRaiz), empresa);
    const QString origem = platform::joinPath(pastaEmpresa, QStringLiteral("Validar/Validado"));
    const QString destino = platform::joinPath(pastaEmpresa, QStringLiteral("Envio"));

    if (modo == QLatin1String("S"))
        aviso()(QStringLiteral("O Tipo de Emissão da NF-e foi alterado para 1 (Normal).\r"
                               "O sistema irá verificar se existem NF-e emitidas em Formulário de Segurança e que\r"
                               "ainda não foram enviadas para a Receita Estadual.\r"
                               "Este processamento poderá demorar alguns minutos."),
                false);

    // A file copied to sending leaves the validated folder; one that cannot
    // be copied (or whose name is taken there) stays.
    const QFileInfoList arquivos = QDir(origem).entryInfoList(QDir::Files | QDir::Hidden, QDir::Name);
    for (const QFileInfo& arquivo : arquivos) {
        ++exchange::contingencyFilesFound();
        const QString alvo = platform::joinPath(destino, arquivo.fileName());
        if (!QFile::exists(alvo) && QDir().mkpath(destino) && QFile::copy(arquivo.filePath(), alvo))
            QFile::remove(arquivo.filePath());
    }

    if (modo == QLatin1String("U")) {
        const int encontradas = exchange::contingencyFilesFound();
        if (encontradas > 0)
            aviso()(QStringLiteral("Foram encontradas %1 NF-e emitidas em Formulário de Segurança.\r"
                                   "Estas NF-e estão sendo enviadas neste momento para a Receita Estadual.\r"
                                   "As NF-e que forem autorizadas serão impressas automaticamente.\r"
                                   "As NF-e não autorizadas deverão ser tratadas individualmente.")
                        .arg(encontradas),
                    true);
        else
            aviso()(QStringLiteral("Nenhuma NF-e emitida em Formulário de Segurança foi encontrada."), false);
    }
}

void AlteraTipoEmissaoUniNFe(const QString& pastaRaiz, const QString& empresas, int idTipoEmissao)
{
    QString sql = QStringLiteral(" select no_cnpj_cpf from  cad_pessoa where ct_empresa ='S'\n and st_emitente_nfe ='S'\n"
                                 " and ((no_cnpj_cpf is not null) and (trim(no_cnpj_cpf) <> ''))");
    platform::db::Params p;
    if (empresas != QLatin1String("T")) {
        sql += QStringLiteral("\n and no_cnpj_cpf = :CNPJ");
        p.emplace_back(QStringLiteral("CNPJ"), empresas);
    }
    QStringList cnpjs;
    for (platform::db::Rows q = platform::db::open(shared::mainConnection().IBTransaction, sql, p); !q.eof(); q.next())
        cnpjs << q["no_cnpj_cpf"].asString().trimmed();

    // The CNPJ names a folder: only letters and digits may reach the path.
    static const QRegularExpression nomeSimples(QStringLiteral("^[0-9A-Za-z]+$"));
    const QString raiz = platform::nativePath(pastaRaiz);
    const int codigo = idTipoEmissao != 0 ? RetornaCodigoTipoEmissao(idTipoEmissao) : 0;
    exchange::contingencyFilesFound() = 0;
    for (qsizetype i = 0; i < cnpjs.size(); ++i) {
        const QString& cnpj = cnpjs.at(i);
        if (!nomeSimples.match(cnpj).hasMatch())
            throw std::runtime_error(("CNPJ inválido para a pasta do transmissor: " + cnpj).toStdString());
        const QString pastaEmpresa = platform::joinPath(raiz, cnpj);
        const QString pastaEnvio = platform::joinPath(pastaEmpresa, QStringLiteral("Envio"));
        criaPasta(pastaEmpresa);
        criaPasta(pastaEnvio);
        const QString arquivo = platform::joinPath(pastaEnvio, kArquivo);
        if ((QFile::exists(arquivo) || QFileInfo(arquivo).isSymLink()) && !QFile::remove(arquivo))
            throw std::runtime_error(("Não foi possível excluir o arquivo " + arquivo).toStdString());
        if (idTipoEmissao != 0) {
            QString erro;
            if (!platform::writeFileNoFollow(arquivo, conteudoAlteracaoUniNFe(codigo), &erro))
                throw std::runtime_error(erro.toStdString());
            QThread::msleep(static_cast<unsigned long>(pausa().count()));
        }
        if (empresas == QLatin1String("T")) {
            const QString modo = i == cnpjs.size() - 1 ? QStringLiteral("U")
                                 : i == 0             ? QStringLiteral("S")
                                                      : QStringLiteral("N");
            reenvio()(pastaRaiz, cnpj, modo);
        }
    }
}
