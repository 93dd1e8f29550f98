#include "finance/UnPrazosFaturamento.h"

#include "platform/db/Keys.h"
#include "platform/db/Sql.h"

#include <vector>

namespace finance {

using platform::Decimal;
using platform::db::Rows;
using platform::db::Transaction;
using platform::db::dec;

ResultadoPrevisao CalculaPrazosFaturamento(platform::db::Database& database, const CalculoPrazos& c, const ProgressoPrevisao& progresso)
{
    ResultadoPrevisao resultado;
    ExecutaComTravaPrevisao(database, [&](Transaction& tr) {
        resultado = ResultadoPrevisao();
        platform::db::exec(tr, QStringLiteral("delete from tab_fatura_por_prazo"));
        ++resultado.comandos;
        QString sql = QStringLiteral(
            "select mf.id_empresa, (mf.dt_vencto - mf.dt_emissao) as qt_prazo, sum(mf.vl_documento) as vl_documento "
            "from mov_financeiro mf where mf.dt_emissao between :inicio and :fim and mf.id_tp_mov_financ = 2 "
            "and mf.id_nf_comercio is not null and mf.dt_vencto is not null");
        platform::db::Params params{{"inicio", c.inicial}, {"fim", c.final}};
        if (c.idEmpresa != 0) {
            sql += QStringLiteral(" and mf.id_empresa = :empresa");
            params.push_back({"empresa", c.idEmpresa});
        }
        sql += QStringLiteral(" group by 1, 2 order by 1, 2");
        struct Prazo {
            int empresa, dias;
            Decimal valor;
        };
        std::vector<Prazo> prazos;
        for (Rows r = platform::db::open(tr, sql, params); !r.eof(); r.next())
            prazos.push_back({r[0].asInteger(), r[1].asInteger(), r[2].asDecimal()});
        ++resultado.comandos;
        int feitos = 0;
        for (const Prazo& p : prazos) {
            const qint64 id = platform::db::nextKey(tr, QStringLiteral("GEN_TAB_FATURA_POR_PRAZO_ID"));
            platform::db::exec(tr,
                               QStringLiteral("insert into tab_fatura_por_prazo (id_fatura_por_prazo, id_empresa, qt_prazo, vl_faturado) "
                                              "values (:id, :empresa, :prazo, :valor)"),
                               {{"id", id}, {"empresa", p.empresa}, {"prazo", p.dias}, {"valor", dec(p.valor)}});
            resultado.comandos += 2;
            ++resultado.linhas;
            if (progresso)
                progresso(++feitos, int(prazos.size()));
        }
    });
    return resultado;
}

}  // namespace finance
