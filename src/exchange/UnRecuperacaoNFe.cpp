#include "exchange/UnRecuperacaoNFe.h"

#include "commercial/UnAcessoDados.h"
#include "finance/UnParcelasPlano.h"
#include "platform/core/Messages.h"
#include "platform/db/Sql.h"
#include "shared/MainConnection.h"

#include <utility>
#include <vector>

namespace exchange {

using platform::db::Rows;

void RecuperaNumeroNFe(int idNfComercio, qint64 numero)
{
    const QString titulo = QStringLiteral("Aviso do Sistema");
    if (numero == 0)
        platform::ui::refuse(QStringLiteral("Informe o Nº da NF-e"), platform::ui::Icon::Warning, titulo);
    platform::db::Transaction unidade(&shared::mainConnection().IBDezeridi,
                                      platform::db::Transaction::EndAction::Rollback);
    const Rows doc = firstRow(unidade,
                              QStringLiteral("select mc.id_empresa, tno.id_modelo_doc, trim(mc.ds_serie_nf) from "
                                             "mov_nf_comercio mc inner join tab_nat_operacao tno on (tno.id_nat_operacao "
                                             "= mc.id_nat_operacao) where mc.id_nf_comercio = :id"),
                              {{"id", idNfComercio}});
    if (doc.eof())
        platform::ui::refuse(QStringLiteral("Documento não encontrado."), platform::ui::Icon::Warning, titulo);
    // The company, series and number index finds the candidates.
    if (exists(unidade,
               QStringLiteral("select 1 from mov_nf_comercio mc inner join tab_nat_operacao tno on (tno.id_nat_operacao "
                              "= mc.id_nat_operacao) where mc.id_empresa = :empresa and mc.nr_nota_fiscal = :numero and "
                              "mc.id_nf_comercio <> :id and tno.id_modelo_doc = :modelo and trim(mc.ds_serie_nf) = :serie"),
               {{"empresa", doc[0].asInteger()},
                {"numero", numero},
                {"id", idNfComercio},
                {"modelo", doc[1].asInteger()},
                {"serie", doc[2].asString()}}))
        platform::ui::refuse(QStringLiteral("Operação não realizada. Já existe um outro documento lançado com esta mesma "
                                            "Nossa Zodurad, Série, Número e Modelo de Impressão."),
                             platform::ui::Icon::Warning, titulo);
    exec(unidade, QStringLiteral("update mov_nf_comercio set nr_nota_fiscal = :numero where id_nf_comercio = :id"),
         {{"numero", numero}, {"id", idNfComercio}});
    std::vector<std::pair<int, QString>> parcelas;
    for (Rows l = open(unidade,
                       QStringLiteral("select id_financeiro, no_documento from mov_financeiro where id_nf_comercio = :id"),
                       {{"id", idNfComercio}});
         !l.eof(); l.next())
        parcelas.emplace_back(l[0].asInteger(), l[1].asString());
    for (const auto& [id, documento] : parcelas)
        exec(unidade, QStringLiteral("update mov_financeiro set no_documento = :documento where id_financeiro = :id"),
             {{"documento", QString::number(numero) + QLatin1Char('/') + finance::FcNUmeroParcelaDoc(documento)}, {"id", id}});
    unidade.commit();
}

}  // namespace exchange
