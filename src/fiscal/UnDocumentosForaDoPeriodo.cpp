#include "fiscal/UnDocumentosForaDoPeriodo.h"

#include "platform/db/Sql.h"

#include <QDir>

namespace fiscal {

namespace {

QString dia(const QDate& d) { return d.isValid() ? d.toString(QStringLiteral("dd/MM/yyyy")) : QStringLiteral("(sem data)"); }

}  // namespace

DocumentosDoPeriodo ConfereDocumentosDoPeriodo(platform::db::Transaction& tr, int idEmpresa, const QDate& inicio,
                                               const QDate& fim)
{
    DocumentosDoPeriodo d;
    const platform::db::Params p{{QStringLiteral("empresa"), idEmpresa}, {QStringLiteral("ini"), inicio}, {QStringLiteral("fim"), fim}};
    d.noPeriodo = platform::db::scalarOr<int>(tr,
                                              QStringLiteral("select count(*) from mov_nf_comercio nf where nf.id_empresa = :empresa"
                                                             " and nf.dt_sintegra between :ini and :fim and nf.id_st_nf in (3, 4, 5)"),
                                              p, 0);
    // The captures of the period's days, by the capture's own index.
    const platform::db::Params c{{QStringLiteral("empresa"), idEmpresa},
                                 {QStringLiteral("ini"), QDateTime(inicio, QTime(0, 0))},
                                 {QStringLiteral("fim"), QDateTime(fim.addDays(1), QTime(0, 0))},
                                 {QStringLiteral("dini"), inicio},
                                 {QStringLiteral("dfim"), fim}};
    for (platform::db::Rows r = platform::db::stream(
             tr,
             QStringLiteral("select nf.nr_nota_fiscal, nf.ds_serie_nf, nf.dt_saida_entrada, nf.dt_emissao, cap.dt_captura,"
                            " p.nm_pessoa from mov_nfe_capturada cap"
                            " join mov_nf_comercio nf on nf.id_nf_comercio = cap.id_nf_comercio"
                            " left join cad_pessoa p on p.id_pessoa = nf.id_destinatario_remetente"
                            " where cap.dt_captura >= :ini and cap.dt_captura < :fim and nf.id_empresa = :empresa"
                            " and (nf.dt_sintegra is null or nf.dt_sintegra not between :dini and :dfim)"
                            " order by cap.dt_captura, nf.nr_nota_fiscal"),
             c);
         !r.eof(); r.next()) {
        const auto data = [&](const char* campo) { return r[campo].isNull() ? QDate() : r[campo].asDate(); };
        d.capturadosFora << QStringLiteral("NF %1 série %2 de %3: entrada em %4, emissão em %5, capturada em %6")
                                .arg(r["NR_NOTA_FISCAL"].asString().trimmed(), r["DS_SERIE_NF"].asString().trimmed(),
                                     r["NM_PESSOA"].asString().trimmed(), dia(data("DT_SAIDA_ENTRADA")),
                                     dia(data("DT_EMISSAO")), dia(r["DT_CAPTURA"].isNull() ? QDate() : r["DT_CAPTURA"].asDateTime().date()));
    }
    return d;
}

QString AvisoDocumentosForaDoPeriodo(const DocumentosDoPeriodo& d, const QDate& inicio, const QDate& fim,
                                     const QString& arquivo)
{
    if (d.noPeriodo > 0 && d.capturadosFora.isEmpty())
        return {};
    QStringList linhas;
    if (d.noPeriodo == 0)
        linhas << QStringLiteral("O arquivo não contém nenhum documento: nenhum documento da empresa tem data de escrituração"
                                 " (a data de entrada nas entradas, a de emissão nas saídas) entre %1 e %2.")
                      .arg(dia(inicio), dia(fim));
    if (!d.capturadosFora.isEmpty()) {
        linhas << QStringLiteral("%1 NF-e capturada(s) de XML neste período ficaram fora do arquivo porque a data de entrada"
                                 " está fora dele:")
                      .arg(d.capturadosFora.size());
        linhas << d.capturadosFora;
        linhas << QStringLiteral("A captura com \"Capturar a data do XML\" dá à entrada a data do XML. Para escriturá-las neste"
                                 " período, corrija o campo \"Entrada/Saída\" na aba \"1.Dados Gerais\" da operação, ou capture"
                                 " com \"Usar uma data fixa\", e gere o arquivo de novo.");
    }
    linhas << QStringLiteral("O arquivo encontra-se em ") + QDir::toNativeSeparators(arquivo);
    return linhas.join(QLatin1Char('\r'));
}

}  // namespace fiscal
