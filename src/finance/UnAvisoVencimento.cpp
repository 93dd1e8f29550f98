#include "finance/UnAvisoVencimento.h"

#include "shared/UnNumeros.h"

using platform::Decimal;
using platform::db::Rows;
using platform::db::Transaction;

namespace finance {

Decimal PrincipalDaBase(Decimal base, Decimal percentual)
{
    return shared::proportionRoundedHalfUp(base, percentual, Decimal::fromInt64(100), 2);
}

QString RotuloContaAviso(int tipoMovimento)
{
    return tipoMovimento == 1 || tipoMovimento == 3 || tipoMovimento == 5 ? QStringLiteral("Conta p/ Débito")
                                                                         : QStringLiteral("Conta p/ Crédito");
}

int PrazoAviso(const QDate& emissao, const QDate& vencimento)
{
    return emissao.isValid() && vencimento.isValid() ? int(emissao.daysTo(vencimento)) : 0;
}

AvisoVencimento LeAvisoVencimento(Transaction& tr, int idFinanceiro)
{
    AvisoVencimento a;
    Rows r = platform::db::firstRow(
        tr,
        QStringLiteral("select pe.nm_pesquisa, ccp.nm_contato, ccp.no_fone, mf.no_documento, mf.no_doc_cobranca, mf.dt_emissao,"
                       " mf.dt_vencto, mf.vl_baixa, mf.ds_historico, mf.ds_observacao, tmf.ds_motivo_financ,"
                       " coalesce(mf.id_tp_mov_financ, 0), conta.nm_conta, pagto.ds_tp_pagto, mf.dt_limite_pagto,"
                       " coalesce(mf.id_empresa, 0), emp.nm_pesquisa"
                       " from mov_financeiro mf"
                       " left join cad_pessoa pe on (mf.id_pessoa = pe.id_pessoa)"
                       " left join cad_contato_pessoa ccp on (ccp.id_contato_pessoa = (select first 1 c.id_contato_pessoa"
                       "   from cad_contato_pessoa c where c.id_pessoa = pe.id_pessoa and c.st_contato_cobranca = 'S'"
                       "   order by c.id_contato_pessoa))"
                       " left join tab_motivo_financ tmf on (mf.id_motivo_financ = tmf.id_motivo_financ)"
                       " left join cad_conta conta on (mf.id_conta = conta.id_conta)"
                       " left join fix_tp_pagto pagto on (mf.id_tp_pagto = pagto.id_tp_pagto)"
                       " left join cad_pessoa emp on (mf.id_empresa = emp.id_pessoa)"
                       " where mf.id_financeiro = :id"),
        {{"id", idFinanceiro}});
    if (r.eof())
        return a;
    a.existe = true;
    a.pessoa = r[0].asString().trimmed();
    a.contato = r[1].asString().trimmed();
    a.foneContato = r[2].asString().trimmed();
    a.documento = r[3].asString().trimmed();
    a.docCobranca = r[4].asString().trimmed();
    // An empty date reads as no date, not as the zero date.
    const auto data = [&r](int i) { return r[i].isNull() ? QDate() : r[i].asDate(); };
    a.emissao = data(5);
    a.vencimento = data(6);
    a.valor = r[7].asDecimal();
    a.historico = r[8].asString();
    a.observacao = r[9].asString();
    a.motivo = r[10].asString().trimmed();
    a.tipoMovimento = r[11].asInteger();
    a.conta = r[12].asString().trimmed().left(40);
    a.formaPagto = r[13].asString().trimmed();
    a.limite = data(14);
    const int empresa = r[15].asInteger();
    a.empresa = r[16].asString().trimmed();
    a.prazo = PrazoAviso(a.emissao, a.vencimento);
    a.rotuloConta = RotuloContaAviso(a.tipoMovimento);
    if (empresa != 0)
        a.cabecalho = LeCabecalhoRecibo(tr, empresa);
    return a;
}

}  // namespace finance
