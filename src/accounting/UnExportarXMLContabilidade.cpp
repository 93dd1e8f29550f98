#include "accounting/UnExportarXMLContabilidade.h"

#include "exchange/UnPastasNFe.h"
#include "fiscal/UnLeitoresFiscais.h"
#include "platform/core/Messages.h"
#include "platform/core/Paths.h"
#include "platform/db/Sql.h"
#include "platform/net/Archive.h"
#include "shared/MainConnection.h"
#include "shared/UnEmailSaida.h"
#include "shared/UnShell.h"
#include "shared/UnValoresPessoa.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <algorithm>

namespace accounting {

namespace {

using platform::ui::Icon;

// A symbolic link planted in the shared backup folder is no file of the
// system's: it is left out, whatever it points to.
QStringList arquivosDaPasta(const QString& pasta, const QStringList& sufixos)
{
    QStringList saida;
    const QFileInfoList lista = QDir(pasta).entryInfoList(QDir::Files | QDir::Hidden | QDir::NoSymLinks, QDir::Name);
    for (const QFileInfo& f : lista) {
        const QString nome = f.fileName();
        if (std::any_of(sufixos.begin(), sufixos.end(), [&](const QString& s) {
                return nome.size() > s.size() && nome.endsWith(s, Qt::CaseInsensitive);
            }))
            saida << f.absoluteFilePath();
    }
    return saida;
}

QString enderecoValido(const QString& endereco)
{
    QString limpo = endereco;
    limpo.remove(QLatin1Char('\r'));
    limpo.remove(QLatin1Char('\n'));
    limpo = limpo.trimmed();
    return EnderecoEmailDesktopValido(limpo) ? limpo : QString();
}

QString cnpjEmpresa(int idEmpresa)
{
    return platform::db::scalarOr<QString>(shared::mainConnection().IBTransaction,
                                           QStringLiteral("select no_cnpj_cpf from cad_pessoa where id_pessoa = :id"),
                                           {{"id", idEmpresa}}, QString())
        .trimmed();
}

}  // namespace

QStringList ArquivosXMLContabil(const QString& pastaAutorizados, const QString& pastaDenegados)
{
    return arquivosDaPasta(pastaAutorizados, {QStringLiteral("-procNFe.xml"), QStringLiteral("-procEventoNFe.xml"),
                                              QStringLiteral("-procInutNFe.xml")})
        + arquivosDaPasta(pastaDenegados, {QStringLiteral("-den.xml")});
}

QString NomeArquivoXMLContabil(const QString& competencia, const QString& nomeEmpresa)
{
    return RemoveCaracteresArquivo(QStringLiteral("XML NFe Emitidas ") + competencia.mid(2, 4) + QLatin1Char('-')
                                   + competencia.left(2) + QLatin1Char(' ') + nomeEmpresa.trimmed())
               .remove(QStringLiteral(".."))
        + QStringLiteral(".zip");
}

QString RetornaEmailNFe(int idPessoa)
{
    return platform::db::scalarOr<QString>(
        shared::mainConnection().IBTransaction,
        QStringLiteral("select first 1 ccp.nm_e_mail from cad_contato_pessoa ccp where ccp.st_email_nfe = 'S'"
                       " and ccp.id_pessoa = :pessoa order by ccp.id_contato_pessoa"),
        {{"pessoa", idPessoa}}, QString());
}

QString CorpoEmailContabilidade()
{
    return QStringLiteral("Prezado Contador. Segue anexo arquivo compactado contendo os arquivos XML das NF-e emitidas, "
                          "denegadas, canceladas, cartas de correção e inutilização de numerações da empresa e mês indicados.");
}

ResultadoXMLContabil ExportaXMLContabilidade(const ExportacaoXMLContabil& e, const std::function<void(int, int)>& passo)
{
    if (e.idEmpresa <= 0)
        platform::ui::refuse(QStringLiteral("Informe a Nossa Zodurad"));
    static const QRegularExpression mes(QStringLiteral("^(0[1-9]|1[0-2])\\d{4}$"));
    if (!mes.match(e.competencia).hasMatch())
        platform::ui::refuse(QStringLiteral("Informe a Competência (mm/aaaa)"));
    QString paraEscritorio, daEmpresa;
    if (e.enviarEmail) {
        const int escritorio = RetornaEscritorioContabil(e.idEmpresa);
        if (escritorio == 0)
            platform::ui::refuse(QStringLiteral("Informe o Escritório Contábil nas Informações para EFD no cadastro da Nossa Zodurad"));
        paraEscritorio = enderecoValido(RetornaEmailNFe(escritorio));
        if (paraEscritorio.isEmpty())
            platform::ui::refuse(QStringLiteral("Informe o Email para NFe do Escritório Contábil indicado nas Informações para EFD "
                                                "do cadastro da Nossa Zodurad"));
        daEmpresa = enderecoValido(RetornaEmailNFe(e.idEmpresa));
        if (daEmpresa.isEmpty())
            platform::ui::refuse(QStringLiteral("Informe o Email para NFe da Nossa Zodurad"));
    }
    const QString cnpj = cnpjEmpresa(e.idEmpresa);
    if (cnpj.isEmpty())
        platform::ui::refuse(QStringLiteral("Informe o CNPJ no cadastro da Nossa Zodurad"));
    const QString subpasta = e.competencia.mid(2, 4) + e.competencia.left(2);
    const QString autorizados = RetornaPastaBackupNFe(cnpj, subpasta, e.idEmpresa, false);
    if (!QDir(autorizados).exists())
        platform::ui::refuse(QStringLiteral("Não foi possivel acessar o diretório: ") + autorizados);
    const QString denegados = RetornaPastaBackupNFe(cnpj, subpasta, e.idEmpresa, true);
    if (!QDir(denegados).exists())
        platform::ui::refuse(QStringLiteral("Não foi possivel acessar o diretório: ") + denegados);
    const QStringList arquivos = ArquivosXMLContabil(autorizados, denegados);
    if (arquivos.isEmpty())
        platform::ui::refuse(QStringLiteral("Não existem arquivos para serem exportados!"));

    const QString pasta = platform::joinPath(platform::programFolder(), QStringLiteral("Contabil"));
    if (!QDir().mkpath(pasta))
        platform::ui::refuse(QStringLiteral("Não pode ser Criado o Diretório ") + pasta, Icon::Error);
    ResultadoXMLContabil r;
    const QString nome = NomeArquivoXMLContabil(e.competencia, RetornaNomePesquisaPessoa(e.idEmpresa));
    r.arquivo = platform::joinPath(pasta, nome);
    if (passo)
        passo(0, int(arquivos.size()));
    const QString erro = platform::net::writeZip(r.arquivo, arquivos);
    if (!erro.isEmpty()) {
        // The archive is either complete or absent: an older one of the
        // month would be mistaken for this run's.
        QFile::remove(r.arquivo);
        const QString falho = erro.startsWith(QStringLiteral("cannot read ")) ? erro.mid(12) : QString();
        platform::ui::refuse(falho.isEmpty() ? QStringLiteral("Não foi possível gravar o arquivo ") + r.arquivo
                                             : QStringLiteral("Não foi possível ler o arquivo ") + falho,
                             Icon::Error);
    }
    r.quantidade = int(arquivos.size());
    if (passo)
        passo(r.quantidade, r.quantidade);
    if (e.enviarEmail) {
        const QString saida = platform::joinPath(platform::joinPath(platform::programFolder(), QStringLiteral("Email")),
                                                 QStringLiteral("Caixa de Saída"));
        if (!QDir().mkpath(saida))
            platform::ui::refuse(QStringLiteral("Não pode ser Criado o Diretório ") + saida, Icon::Error);
        const QString base = nome.left(nome.size() - 4);
        r.caixaSaida = platform::joinPath(saida, base + QStringLiteral(".cfe"));
        GravaEmailSaidaAnexo(r.caixaSaida, daEmpresa, paraEscritorio, daEmpresa, base, CorpoEmailContabilidade(),
                             r.arquivo);
    }
    return r;
}

}  // namespace accounting
