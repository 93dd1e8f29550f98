/*
 * Reads and updates the commission data of a commercial document, and splits a commission into
 * percentages. The database routines each work through the caller's transaction, so their effect
 * stands or falls with it. DivideComissao is arithmetic alone and touches no table. The routines
 * share no state and do not call one another.
 */
#include "finance/UnFuncoesComissao.h"

#include "platform/db/Sql.h"
#include "shared/UnNumeros.h"

namespace finance {

using platform::Decimal;
using platform::db::Transaction;

void AtualizaEntregaComissao(Transaction& tr, int idNfComercio, const QString& fase)
{
    if (idNfComercio == 0)
        return;
    // A missing document or operation type leaves the flag empty, which counts as "does not check
    // phases", so the mark stays "S".
    const QString verifica = platform::db::scalarOr<QString>(
        tr,
        QStringLiteral("select tno.st_verifica_fase from mov_nf_comercio mc inner join tab_nat_operacao tno on "
                       "(tno.id_nat_operacao = mc.id_nat_operacao) where mc.id_nf_comercio = :id"),
        {{"id", idNfComercio}}, QString());
    QString entrega = QStringLiteral("S");
    if (verifica == QLatin1String("S")) {
        // Blank or non-numeric text skips the lookup and leaves the release flag empty, which ends
        // as "N". Spaces around the number do no harm: " 12 " is phase 12.
        bool numero = false;
        const int idFase = fase.trimmed().toInt(&numero);
        const QString libera =
            numero ? platform::db::scalarOr<QString>(
                         tr, QStringLiteral("select st_pagar_comissao from fix_situacao_orcamento where id_situacao_orcamento = :f"),
                         {{"f", idFase}}, QString())
                   : QString();
        entrega = libera == QLatin1String("S") ? QStringLiteral("S") : QStringLiteral("N");
    }
    platform::db::exec(tr, QStringLiteral("update mov_comissao set st_entrega = :e where id_nf_comercio = :id"),
                       {{"e", entrega}, {"id", idNfComercio}});
}

Decimal RetornaReducaoComissaoDocumento(Transaction& tr, int idNfComercio)
{
    // A sum over no rows is null in SQL; coalesce turns it into 0.
    return platform::db::scalarOr<Decimal>(
        tr,
        QStringLiteral("select coalesce(sum(mci.qt_produto * mci.vl_unit_reducao_comissao), 0) from mov_nf_comercio_item mci "
                       "inner join cad_produto cp on (cp.id_produto = mci.id_produto) where mci.id_nf_comercio = :id"),
        {{"id", idNfComercio}}, Decimal());
}

QString RetornaComissaoPagarNatureza(Transaction& tr, int idNatOperacao)
{
    return platform::db::scalarOr<QString>(
        tr, QStringLiteral("select st_comissao_pagar from tab_nat_operacao where id_nat_operacao = :id"), {{"id", idNatOperacao}},
        QString());
}

int RetornaSugestaoComissaoNatureza(Transaction& tr, int idNatOperacao)
{
    return platform::db::scalarOr<int>(
        tr, QStringLiteral("select id_sugerir_comissao from tab_nat_operacao where id_nat_operacao = :id"), {{"id", idNatOperacao}},
        -1);
}

void MarcaComissaoParcelasDocumento(Transaction& tr, int idNfComercio)
{
    // Installments that already point to a generated commission are left out, so they are not
    // marked again.
    platform::db::exec(tr,
                       QStringLiteral("update mov_financeiro set st_calc_comissao = 'S' where id_nf_comercio = :id and "
                                      "id_comissao_gerada is null"),
                       {{"id", idNfComercio}});
}

DivisaoComissao DivideComissao(Decimal vlComissao, Decimal base, Decimal valorProdutos, bool temVendedor,
                               const std::array<Decimal, 4>& outros, const std::array<bool, 4>& adicionais)
{
    const Decimal zero;
    DivisaoComissao d;
    // The three tests also keep a zero base out of the division. A commission of 50 on a base of
    // 1000 gives 5.00.
    if (valorProdutos > zero && vlComissao > zero && base > zero)
        d.poProdutos = Arredonda(Arredonda(vlComissao / base * Decimal::fromInt64(100), 4), 2);
    if (!temVendedor)
        return d;
    d.poVendedor = d.poProdutos;
    // The two arrays are paired by index. With 5.00 for the products, 1.50 taken out of the
    // seller's and 1.00 paid on top, the seller keeps 3.50.
    for (std::size_t i = 0; i < outros.size(); ++i)
        if (!adicionais[i])
            d.poVendedor = d.poVendedor - outros[i];
    return d;
}

}  // namespace finance
