#include "accounting/UnLancamentoContabilCordilheira.h"

#include "platform/core/Latin1.h"
#include "platform/core/Messages.h"
#include "platform/core/Paths.h"
#include "platform/db/Connection.h"
#include "platform/db/Sql.h"
#include "shared/MainConnection.h"
#include "shared/UnCampoFixo.h"
#include "shared/UnNumeros.h"
#include "shared/UnProgresso.h"
#include "shared/UnShell.h"
#include "shared/UnTexto.h"

#include <QDir>
#include <QRegularExpression>
#include <QSaveFile>
#include <QStringEncoder>
#include <memory>
#include <stdexcept>

namespace accounting {

using platform::Decimal;

QString LimpaCampoCordilheira(const QString& texto)
{
    QString t = RemoveQuebrasLinha(RemoveCaractere(texto, QLatin1Char(';')));
    t.replace(QLatin1Char('\r'), QLatin1Char(' '));
    t.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return t;
}

QString LinhaLancamentoCordilheira(const LancamentoCordilheira& l)
{
    const QString campos[] = {
        l.data.toString(QStringLiteral("dd/MM/yyyy")),
        LimpaCampoCordilheira(l.debito.trimmed()),
        LimpaCampoCordilheira(l.credito.trimmed()),
        l.valor.toBrazilian(2, false),
        QString(), QString(), QString(),
        LimpaCampoCordilheira(l.documento),
        QString(),
        LimpaCampoCordilheira(l.historico),
    };
    QString linha;
    for (const QString& c : campos)
        linha += c + QLatin1Char(';');
    return linha;
}

QString LinhaFaltaCodigoContabil(FaltaCodigoContabil caso, const QString& parte, const QString& documento)
{
    const QString quem = caso == FaltaCodigoContabil::Cliente ? QStringLiteral("Cliente ")
        : caso == FaltaCodigoContabil::Banco                  ? QStringLiteral("Banco ")
                                                              : QStringLiteral("Centro de Custo ");
    return QStringLiteral("No documento ") + LimpaCampoCordilheira(documento) + QStringLiteral(" faltou o código contábil do ")
        + quem + parte.trimmed();
}

ArquivoLancamentosCordilheira LeLancamentosCordilheira(int idEmpresa, const QDate& inicio, const QDate& fim)
{
    auto& tr = shared::mainConnection().IBTransaction;
    const platform::db::Params p{{"inicio", inicio}, {"fim", fim}, {"empresa", idEmpresa}};
    ArquivoLancamentosCordilheira a;
    const QString sqlRecebimentos = QStringLiteral(
        "select mf.dt_baixa, bco.cd_contabil, cli.cd_contabil, mf.vl_baixa, mf.no_documento, mf.ds_historico,"
        " cli.cd_pessoa, bco.cd_pessoa"
        " from mov_financeiro mf"
        " inner join cad_conta cc on cc.id_conta = mf.id_conta"
        " left join cad_pessoa bco on bco.id_pessoa = cc.id_banco"
        " left join cad_pessoa cli on cli.id_pessoa = mf.id_pessoa"
        " where mf.id_tp_mov_financ = 2 and mf.dt_baixa between :inicio and :fim and mf.id_empresa = :empresa"
        " order by mf.dt_baixa, mf.id_financeiro");
    {
        platform::db::Rows r = platform::db::open(tr, sqlRecebimentos, p);
        while (!r.eof()) {
            LancamentoCordilheira l;
            l.data = r[0].asDate();
            l.debito = r[1].asString().trimmed();
            l.credito = r[2].asString().trimmed();
            l.valor = r[3].asDecimal();
            l.documento = r[4].asString();
            l.historico = r[5].asString();
            a.linhas << LinhaLancamentoCordilheira(l);
            if (l.credito.isEmpty())
                a.log << LinhaFaltaCodigoContabil(FaltaCodigoContabil::Cliente, r[6].asString(), l.documento);
            if (l.debito.isEmpty())
                a.log << LinhaFaltaCodigoContabil(FaltaCodigoContabil::Banco, r[7].asString(), l.documento);
            r.next();
        }
    }
    // A payment's lines spread its settled amount over the centres by their
    // percentage: the shares typed on the document (VL_RATEIO) split the
    // document's value, which interest or discounts at settlement moved away.
    const QString sqlPagamentos = QStringLiteral(
        "select mf.id_financeiro, mf.dt_baixa, tcc.cd_centro_custo, bco.cd_contabil, mf.vl_baixa, mfcc.po_rateio,"
        " mf.no_documento, mf.ds_historico, tcc.nm_centro_custo"
        " from mov_financeiro_centro_custo mfcc"
        " inner join mov_financeiro mf on mf.id_financeiro = mfcc.id_financeiro"
        " inner join tab_centro_custo tcc on tcc.id_centro_custo = mfcc.id_centro_custo"
        " inner join cad_conta cc on cc.id_conta = mf.id_conta"
        " left join cad_pessoa bco on bco.id_pessoa = cc.id_banco"
        " where mf.id_tp_mov_financ = 1 and mf.dt_baixa between :inicio and :fim and mf.id_empresa = :empresa"
        " order by mf.dt_baixa, mf.id_financeiro, mfcc.id_financeiro_centro_custo");
    struct Parte {
        LancamentoCordilheira l;
        platform::Decimal percentual;
        QString centro;
    };
    std::vector<Parte> documento;
    platform::Decimal baixa;
    auto gravaDocumento = [&] {
        std::vector<platform::Decimal> percentuais;
        for (const Parte& d : documento)
            percentuais.push_back(d.percentual);
        const std::vector<platform::Decimal> partes = RateiaBaixaCentrosCusto(baixa, percentuais);
        for (std::size_t i = 0; i < documento.size(); ++i) {
            LancamentoCordilheira l = documento[i].l;
            l.valor = partes[i];
            a.linhas << LinhaLancamentoCordilheira(l);
            if (l.debito.isEmpty())
                a.log << LinhaFaltaCodigoContabil(FaltaCodigoContabil::CentroCusto, documento[i].centro, l.documento);
        }
        documento.clear();
    };
    qint64 idAtual = 0;
    for (platform::db::Rows r = platform::db::open(tr, sqlPagamentos, p); !r.eof(); r.next()) {
        if (r[0].asInt64() != idAtual && !documento.empty())
            gravaDocumento();
        idAtual = r[0].asInt64();
        Parte d;
        d.l.data = r[1].asDate();
        d.l.debito = r[2].asString().trimmed();
        d.l.credito = r[3].asString().trimmed();
        baixa = r[4].asDecimal();
        d.percentual = r[5].asDecimal();
        d.l.documento = r[6].asString();
        d.l.historico = r[7].asString();
        d.centro = r[8].asString();
        documento.push_back(d);
    }
    if (!documento.empty())
        gravaDocumento();
    return a;
}

std::vector<platform::Decimal> RateiaBaixaCentrosCusto(platform::Decimal baixa, const std::vector<platform::Decimal>& percentuais)
{
    std::vector<platform::Decimal> partes(percentuais.size());
    if (percentuais.empty())
        return partes;
    platform::Decimal total;
    for (const platform::Decimal& po : percentuais)
        total += po;
    platform::Decimal distribuido;
    for (std::size_t i = 0; i + 1 < percentuais.size(); ++i) {
        partes[i] = total.isZero() ? platform::Decimal() : Arredonda(baixa * percentuais[i] / total, 2);
        distribuido += partes[i];
    }
    // the last centre takes what rounding left, so the lines sum to the settled amount
    partes.back() = baixa - distribuido;
    return partes;
}

QString NomeArquivoLancamentosCordilheira(const QString& cdPessoa, const QDate& inicio, const QDate& fim)
{
    QString codigo = RemoveCaracteresArquivo(cdPessoa.trimmed());
    codigo.remove(QStringLiteral(".."));
    codigo.remove(QRegularExpression(QStringLiteral("[\\x00-\\x1f/\\\\]")));
    return QStringLiteral("Cordilheira ") + codigo.trimmed() + QLatin1Char(' ') + inicio.toString(QStringLiteral("dd-MM-yyyy"))
        + QLatin1Char(' ') + fim.toString(QStringLiteral("dd-MM-yyyy")) + QStringLiteral(".csv");
}

namespace {

QByteArray bytes(const QStringList& linhas)
{
    QStringEncoder cp1252("Windows-1252");
    QByteArray b;
    for (const QString& l : linhas) {
        b += cp1252.encode(platform::plainLatin1(l));
        b.append("\r\n", 2);
    }
    return b;
}

}  // namespace

ResultadoLancamentosCordilheira GeraArquivoLancamentosCordilheira(int idEmpresa, const QDate& inicio, const QDate& fim)
{
    if (idEmpresa <= 0)
        platform::ui::refuse(QStringLiteral("Informe a Nossa Zodurad"));
    auto& tr = shared::mainConnection().IBTransaction;
    const QString cdPessoa = platform::db::scalarOr<QString>(
        tr, QStringLiteral("select cd_pessoa from cad_pessoa where id_pessoa = :id"), {{"id", idEmpresa}}, QString());
    const QString pasta = platform::joinPath(platform::programFolder(), QStringLiteral("Excel"));
    if (!QDir().mkpath(pasta))
        throw std::runtime_error((QStringLiteral("Não pode ser Criado o Diretório ") + QDir::toNativeSeparators(pasta)).toStdString());
    ResultadoLancamentosCordilheira res;
    const QString nome = NomeArquivoLancamentosCordilheira(cdPessoa, inicio, fim);
    res.csv = QDir(pasta).filePath(nome);
    res.log = res.csv.left(res.csv.size() - 3) + QStringLiteral("log");
    struct Fecha {
        ~Fecha() { FechaProgresso(); }
    } fecha;
    MostraProgresso();
    IniciaProgresso(QStringLiteral("Aguarde ..."), QStringLiteral("Gerando arquivo - Etapa 1 de 2"),
                    QStringLiteral("Aguarde o processamento..."), 0, 0);
    const ArquivoLancamentosCordilheira a = LeLancamentosCordilheira(idEmpresa, inicio, fim);
    IniciaProgresso(QStringLiteral("Aguarde ..."), QStringLiteral("Gerando arquivo - Etapa 2 de 2"),
                    QStringLiteral("Aguarde o processamento..."), 0, 0);
    // Both files are kept aside until both are written.
    QSaveFile csv(res.csv), log(res.log);
    const QByteArray bCsv = bytes(a.linhas), bLog = bytes(a.log);
    auto falha = [](const QString& caminho, const QSaveFile& f) {
        throw std::runtime_error((QStringLiteral("Não foi possível gravar o arquivo ") + QDir::toNativeSeparators(caminho)
                                  + QStringLiteral(": ") + f.errorString())
                                     .toStdString());
    };
    if (!csv.open(QIODevice::WriteOnly) || csv.write(bCsv) != bCsv.size())
        falha(res.csv, csv);
    if (!log.open(QIODevice::WriteOnly) || log.write(bLog) != bLog.size())
        falha(res.log, log);
    if (!csv.commit())
        falha(res.csv, csv);
    if (!log.commit()) {
        QFile::remove(res.csv);
        falha(res.log, log);
    }
    res.linhasLog = int(a.log.size());
    FechaProgresso();
    platform::ui::showWarning(QStringLiteral("Processamento realizado com sucesso. O arquivo ") + nome
                              + QStringLiteral(" foi gravado na pasta ") + QDir::toNativeSeparators(pasta + QLatin1Char('/')));
    return res;
}

}  // namespace accounting
