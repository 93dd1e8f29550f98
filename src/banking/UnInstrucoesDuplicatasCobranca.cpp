#include "banking/UnInstrucoesDuplicatasCobranca.h"

#include "platform/db/Sql.h"
#include "shared/MainConnection.h"

namespace banking {

using platform::db::Params;
using platform::db::Rows;
using platform::db::Transaction;

QList<InstrucaoCobrancaBanco> InstrucoesCobranca()
{
    Transaction tr(&shared::mainConnection().IBDezeridi, Transaction::EndAction::Rollback);
    QList<InstrucaoCobrancaBanco> out;
    for (Rows r = platform::db::stream(tr, QStringLiteral("select cd_edi_banco, cd_edi_instrucoes_cobranca, ds_edi_instrucoes_cobranca"
                                                          " from fix_edi_instrucoes_cobranca order by cd_edi_banco, cd_edi_instrucoes_cobranca"));
         !r.eof(); r.next())
        out.append({r[0].asInteger(), r[1].asInteger(), r[2].asString().trimmed()});
    return out;
}

QList<DuplicataCobranca> DuplicatasCobranca(int idConta, const QDate& inicial, const QDate& final)
{
    QString sql = QStringLiteral("select dt_emissao, no_documento, no_doc_cobranca, no_edi_arquivo_cob, dt_vencto, vl_baixa"
                                 " from mov_financeiro where dt_emissao between :inicial and :final");
    Params p{{QStringLiteral("inicial"), inicial}, {QStringLiteral("final"), final}};
    if (idConta != 0) {
        sql += QStringLiteral(" and id_conta = :conta");
        p.push_back({QStringLiteral("conta"), idConta});
    }
    sql += QStringLiteral(" order by 2, 1");
    Transaction tr(&shared::mainConnection().IBDezeridi, Transaction::EndAction::Rollback);
    QList<DuplicataCobranca> out;
    for (Rows r = platform::db::stream(tr, sql, p); !r.eof(); r.next()) {
        DuplicataCobranca d;
        d.emissao = r[0].isNull() ? QDate() : r[0].asDate();
        d.documento = r[1].asString().trimmed();
        d.nossoNumero = r[2].asString().trimmed();
        d.remessa = r[3].asString().trimmed();
        d.vencimento = r[4].isNull() ? QDate() : r[4].asDate();
        if (!r[5].isNull())
            d.valor = r[5].asDecimal();
        out.append(d);
    }
    return out;
}

QList<ContaCobrancaLista> ContasCobranca()
{
    Transaction tr(&shared::mainConnection().IBDezeridi, Transaction::EndAction::Rollback);
    QList<ContaCobrancaLista> out;
    for (Rows r = platform::db::stream(tr, QStringLiteral("select id_conta, nm_conta from cad_conta order by nm_conta")); !r.eof(); r.next())
        out.append({r[0].asInteger(), r[1].asString().trimmed()});
    return out;
}

}  // namespace banking
