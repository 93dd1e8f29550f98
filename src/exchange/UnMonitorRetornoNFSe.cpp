#include "exchange/UnMonitorRetornoNFSe.h"
#include "shared/UnDatas.h"

#include "platform/core/Paths.h"
#include "platform/db/Error.h"
#include "platform/db/Sql.h"
#include "shared/UnPastaServidor.h"
#include "shared/UnWeb.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>
#include <QSaveFile>
#include <QSet>
#include <QXmlStreamReader>

namespace exchange {

namespace {

const QString kRetornoLote = QStringLiteral("-ret-loterps.xml");
const QString kRetornoSituacao = QStringLiteral("-sitnfse.xml");
const QString kRetornoCancelamento = QStringLiteral("-ret-cannfse.xml");

// The answer's time as its clock read it ("2026-03-05T14:05:09-03:00").
std::optional<QDateTime> momentoRetornoNFSe(const QHash<QString, QString>& v, const QString& nome)
{
    if (!v.contains(nome))
        return std::nullopt;
    const QDateTime dh = QDateTime::fromString(v.value(nome).left(19), QStringLiteral("yyyy-MM-ddTHH:mm:ss"));
    return dh.isValid() ? std::optional<QDateTime>(dh) : std::nullopt;
}

std::optional<QString> textoRetornoNFSe(const QHash<QString, QString>& v, const QString& nome)
{
    return v.contains(nome) ? std::optional<QString>(v.value(nome)) : std::nullopt;
}

bool cnpjPastaNFSe(const QString& cnpj)
{
    static const QRegularExpression re(QStringLiteral("^[A-Za-z0-9]{1,14}$"));
    return re.match(cnpj).hasMatch();
}

void avisaRetornoNFSe(const QString& arquivo, const char* motivo)
{
    static QSet<QString> avisados;
    if (avisados.contains(arquivo))
        return;
    avisados.insert(arquivo);
    qWarning("NFS-e answer monitor: %s: %s", motivo, qUtf8Printable(arquivo));
}

// The row of the request written with every column the answer carries, in
// the transaction given; the company's CNPJ (empty: no row).
QString gravaRetornoNFSe(platform::db::Transaction& tr, const RetornoNFSe& r)
{
    using platform::db::exec;
    const auto busca = [&](const char* coluna) {
        return platform::db::firstRow(
            tr,
            QStringLiteral("select first 1 nfs.id_nfse, emp.no_cnpj_cpf from mov_nfse nfs inner join mov_nf_comercio mc on "
                           "(mc.id_nf_comercio = nfs.id_nf_comercio) inner join cad_pessoa emp on (emp.id_pessoa = "
                           "mc.id_empresa) where nfs.%1 = :ch order by nfs.id_nfse desc")
                .arg(QLatin1String(coluna)),
            {{"ch", r.chaveEnvio}});
    };
    platform::db::Rows linha = busca("cd_chave_envio_dps");
    // A municipal cancellation request goes under the NFS-e's access key:
    // its answer carries that key.
    if (linha.eof() && r.tipo == TipoRetornoNFSe::Cancelamento)
        linha = busca("cd_chave_acesso_nfse");
    if (linha.eof())
        return QString();
    const int id = linha[0].asInteger();
    const QString cnpj = linha[1].asString().trimmed();
    // Only the columns the answer carries; the names are fixed here, the
    // values bound.
    QStringList colunas;
    platform::db::Params valores{{"id", id}};
    auto poe = [&](const char* coluna, const QVariant& valor) {
        const QString p = QStringLiteral("p%1").arg(colunas.size());
        colunas << QString::fromLatin1(coluna) + QStringLiteral(" = :") + p;
        valores.push_back({p, valor});
    };
    auto textoEm = [&](const char* coluna, const std::optional<QString>& t, int tamanho) {
        if (t)
            poe(coluna, t->isEmpty() ? QVariant() : QVariant(t->left(tamanho)));
    };
    auto momentoEm = [&](const char* coluna, const std::optional<QDateTime>& dh) {
        if (dh)
            poe(coluna, *dh);
    };
    auto inteiroEm = [&](const char* coluna, const std::optional<QString>& t) {
        bool ok = false;
        const int n = t ? t->toInt(&ok) : 0;
        if (ok)
            poe(coluna, n);
    };
    textoEm("no_protocolo_lote", r.protocolo, 50);
    momentoEm("dh_recebto_lote", r.recebimento);
    textoEm("cd_st_lote", r.situacaoLote, 5);
    textoEm("ds_mensagem_lote", r.mensagem, 350);
    textoEm("ds_correcao_lote", r.correcao, 350);
    textoEm("cd_chave_acesso_nfse", r.chaveAcesso, 53);
    textoEm("cd_verificacao_nfse", r.codigoVerificacao, 60);
    textoEm("ds_link_nfse", r.link, 350);
    momentoEm("dh_autorizacao_nfse", r.autorizacao);
    inteiroEm("cd_st_nfse", r.situacaoNFSe);
    inteiroEm("nr_nota_fiscal", r.numero);
    momentoEm("dh_autorizacao_cancel_nfse", r.cancelamento);
    if (!colunas.isEmpty())
        exec(tr, QStringLiteral("update mov_nfse set ") + colunas.join(QStringLiteral(", ")) + QStringLiteral(" where id_nfse = :id"),
             valores);
    return cnpj.isEmpty() ? QStringLiteral("?") : cnpj;
}

// Keeps the authorised answer in the backup folder of its month; false
// when it could not be written (told once).
bool guardaNFSeAutorizada(const RetornoNFSe& r, const QString& cnpj, const QByteArray& dados)
{
    // The folder of the provider's CNPJ, or of its CPF.
    if ((cnpj.length() != 14 && cnpj.length() != 11) || !cnpjPastaNFSe(cnpj))
        return false;
    QString base = shared::settingValue(QStringLiteral("NFSe/pastaBackup")).trimmed();
    if (base.isEmpty())
        base = RetornaPastaDadosServidor();
    if (base.trimmed().isEmpty())
        return false;
    const QString pasta = platform::joinPath(
        platform::joinPath(platform::joinPath(platform::joinPath(platform::nativePath(base), QStringLiteral("Backup NFSe")), cnpj),
                           QStringLiteral("Autorizados")),
        r.autorizacao->toString(QStringLiteral("yyyyMM")));
    QDir().mkpath(pasta);
    const QString nome = r.chaveEnvio + (r.tipo == TipoRetornoNFSe::Lote ? kRetornoLote : kRetornoSituacao);
    QSaveFile f(platform::joinPath(pasta, nome));
    if (!f.open(QIODevice::WriteOnly) || f.write(dados) != dados.size() || !f.commit()) {
        avisaRetornoNFSe(platform::joinPath(pasta, nome), "authorised NFS-e cannot be kept in the backup folder");
        return false;
    }
    return true;
}

}  // namespace

bool RetornoNFSe::autoriza() const
{
    if (!codigoVerificacao || !autorizacao)
        return false;
    const QString c = codigoVerificacao->trimmed();
    return !c.isEmpty() && c != QLatin1String("000");
}

std::optional<RetornoNFSe> LeRetornoNFSe(const QByteArray& xml, const QString& nomeArquivo)
{
    const QString nome = QFileInfo(nomeArquivo).fileName();
    RetornoNFSe r;
    QString sufixo;
    for (const auto& [s, tipo] : {std::pair{kRetornoLote, TipoRetornoNFSe::Lote}, {kRetornoSituacao, TipoRetornoNFSe::Situacao},
                                  {kRetornoCancelamento, TipoRetornoNFSe::Cancelamento}})
        if (nome.endsWith(s, Qt::CaseInsensitive)) {
            sufixo = s;
            r.tipo = tipo;
        }
    if (sufixo.isEmpty())
        return std::nullopt;
    QXmlStreamReader x(xml);
    QHash<QString, QString> v;
    int nivel = 0;
    bool raizOk = false;
    while (!x.atEnd()) {
        x.readNext();
        if (x.isStartElement()) {
            ++nivel;
            if (nivel == 1)
                raizOk = x.name() == QLatin1String("retNFSe");
            else if (nivel == 2)
                v.insert(x.name().toString(), x.readElementText(QXmlStreamReader::SkipChildElements).trimmed()), --nivel;
        } else if (x.isEndElement()) {
            --nivel;
        }
    }
    if (x.hasError() || !raizOk)
        return std::nullopt;
    r.chaveEnvio = v.value(QStringLiteral("chaveEnvio"));
    static const QRegularExpression chave(QStringLiteral("^[A-Za-z0-9]{1,53}$"));
    if (!chave.match(r.chaveEnvio).hasMatch())
        return std::nullopt;
    r.protocolo = textoRetornoNFSe(v, QStringLiteral("protocolo"));
    r.recebimento = momentoRetornoNFSe(v, QStringLiteral("dhRecebimento"));
    r.situacaoLote = textoRetornoNFSe(v, QStringLiteral("situacaoLote"));
    r.mensagem = textoRetornoNFSe(v, QStringLiteral("mensagem"));
    r.correcao = textoRetornoNFSe(v, QStringLiteral("correcao"));
    r.chaveAcesso = textoRetornoNFSe(v, QStringLiteral("chaveAcesso"));
    r.codigoVerificacao = textoRetornoNFSe(v, QStringLiteral("codigoVerificacao"));
    r.link = textoRetornoNFSe(v, QStringLiteral("link"));
    r.autorizacao = momentoRetornoNFSe(v, QStringLiteral("dhAutorizacao"));
    r.situacaoNFSe = textoRetornoNFSe(v, QStringLiteral("situacaoNFSe"));
    r.numero = textoRetornoNFSe(v, QStringLiteral("numero"));
    r.cancelamento = momentoRetornoNFSe(v, QStringLiteral("dhCancelamento"));
    return r;
}

QStringList ArquivosRetornoNFSe(platform::db::Database& banco)
{
    QStringList arquivos;
    platform::db::Transaction tr(&banco, platform::db::Transaction::EndAction::Rollback);
    const QString raiz = platform::nativePath(platform::db::scalarOr<QString>(
        tr, QStringLiteral("select NM_CAMINHO_RAIZ_NFSE from tab_parametro where id_parametro = 1"), {}, QString()));
    if (raiz.trimmed().isEmpty())
        return arquivos;
    QSet<QString> vistos;
    for (platform::db::Rows r = platform::db::open(tr, QStringLiteral("select no_cnpj_cpf from cad_pessoa where ct_empresa = 'S'"
                                                                      " or st_emissor_nacional_nfse = 'S'"));
         !r.eof(); r.next()) {
        const QString cnpj = r[0].asString().trimmed();
        if (!cnpjPastaNFSe(cnpj) || vistos.contains(cnpj))
            continue;
        vistos.insert(cnpj);
        const QString pasta = platform::joinPath(platform::joinPath(raiz, cnpj), QStringLiteral("Retorno"));
        QStringList nomes = shared::arquivosSemLinks(pasta);
        nomes.sort();
        for (const QString& nome : nomes)
            if (nome.endsWith(kRetornoLote, Qt::CaseInsensitive) || nome.endsWith(kRetornoSituacao, Qt::CaseInsensitive)
                || nome.endsWith(kRetornoCancelamento, Qt::CaseInsensitive))
                arquivos << platform::joinPath(pasta, nome);
    }
    return arquivos;
}

ResultadoRetornoNFSe ProcessaRetornoNFSe(platform::db::Database& banco, const QString& arquivo)
{
    QByteArray dados;
    if (!shared::leArquivoSemLink(arquivo, 8 * 1024 * 1024, dados)) {
        if (!QFileInfo::exists(arquivo))
            return ResultadoRetornoNFSe::JaTomado;
        avisaRetornoNFSe(arquivo, "file cannot be read");
        return ResultadoRetornoNFSe::Ilegivel;
    }
    const std::optional<RetornoNFSe> retorno = LeRetornoNFSe(dados, arquivo);
    if (!retorno) {
        avisaRetornoNFSe(arquivo, "not an NFS-e answer the monitor knows");
        return ResultadoRetornoNFSe::Ilegivel;
    }
    // The claim: whoever moves the file into "OK" applies it.
    const QFileInfo info(arquivo);
    const QString pastaOk = platform::joinPath(info.absolutePath(), QStringLiteral("OK"));
    QDir().mkpath(pastaOk);
    QString destino = platform::joinPath(pastaOk, info.fileName());
    if (QFileInfo::exists(destino) || QFileInfo(destino).isSymLink())
        destino = platform::joinPath(pastaOk, info.completeBaseName() + QLatin1Char('-')
                                                  + shared::agoraEmpresa().toString(QStringLiteral("yyyyMMddHHmmsszzz"))
                                                  + QStringLiteral(".xml"));
    if (!shared::instalaSemSubstituir(arquivo, destino)) {
        if (!QFileInfo::exists(arquivo))
            return ResultadoRetornoNFSe::JaTomado;
        avisaRetornoNFSe(arquivo, "file cannot be moved into Retorno/OK");
        return ResultadoRetornoNFSe::Ilegivel;
    }
    platform::db::Transaction tr(&banco, platform::db::Transaction::EndAction::Rollback);
    QString cnpj;
    try {
        cnpj = gravaRetornoNFSe(tr, *retorno);
        tr.commit();
    } catch (const platform::db::DatabaseError& e) {
        if (tr.active())
            tr.rollback();
        shared::instalaSemSubstituir(destino, arquivo);
        if (e.isLockConflict())
            return ResultadoRetornoNFSe::Adiado;
        throw;
    }
    if (cnpj.isEmpty()) {
        avisaRetornoNFSe(destino, "no NFS-e request with this key");
        return ResultadoRetornoNFSe::SemRegistro;
    }
    if (retorno->tipo != TipoRetornoNFSe::Cancelamento && retorno->autoriza())
        guardaNFSeAutorizada(*retorno, cnpj, dados);
    return ResultadoRetornoNFSe::Aplicado;
}

int VarreRetornosNFSe(platform::db::Database& banco)
{
    int aplicados = 0;
    for (const QString& arquivo : ArquivosRetornoNFSe(banco))
        if (ProcessaRetornoNFSe(banco, arquivo) == ResultadoRetornoNFSe::Aplicado)
            ++aplicados;
    return aplicados;
}

}  // namespace exchange
