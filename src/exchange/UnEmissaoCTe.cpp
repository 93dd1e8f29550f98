/*
 * Takes a CT-e row (`mov_cte`) from open to a written request: checks it, computes its totals and
 * taxes, numbers it, creates its receivable and has the access key and request file made.
 * EmitirCTe drives the sequence, and calls CalcularCTe only while the row is still in the open
 * situation. The steps share no memory; each reads and writes the database through the caller's
 * Transaction, so each sees what the earlier ones stored. Numbering and the receivable skip work
 * already done, which lets an interrupted emission be run again. The unit is committed just before
 * the request file is written.
 */
#include "exchange/UnEmissaoCTe.h"
#include "shared/UnDatas.h"

#include "exchange/UnCTe.h"
#include "exchange/UnSolicitacaoCTe.h"
#include "fiscal/UnLeitoresFiscais.h"
#include "people/UnValidarPessoaNFe.h"
#include "platform/core/Abort.h"
#include "platform/core/Messages.h"
#include "platform/db/Keys.h"
#include "platform/db/ShortTransaction.h"
#include "shared/UnLog.h"
#include "shared/UnNumeros.h"

#include <QDate>
#include <QDateTime>

using namespace platform::db;
using platform::Decimal;

namespace {

// Callers put no return after this call and go on to read the very data they tested, so they rely
// on control not coming back from it.
void erroEmissaoCTe(const QString& texto) { platform::ui::refuse(texto, platform::ui::Icon::Error); }

// The statement must name its parameter `:id` and yield one number. A missing row reads as 0, the
// same as a count of zero.
int inteiroCTe(Transaction& tr, const QString& sql, int id)
{
    return scalarOr<int>(tr, sql, {{"id", id}}, 0);
}

// The city of the person's billing address; 0 when none.
int cidadeFaturaCTe(Transaction& tr, int idPessoa)
{
    // When several addresses are flagged 'S', the lowest id_end_pessoa wins, so repeated calls
    // settle on the same city.
    return scalarOr<int>(tr, QStringLiteral("select first 1 id_cidade from cad_end_pessoa where id_pessoa = :id and st_fatura = 'S'"
                                            " order by id_end_pessoa"),
                         {{"id", idPessoa}}, 0);
}

// An unknown city gives an empty text, which CalcularCTe treats as "not interstate" when it picks
// the rates.
QString ufCidadeCTe(Transaction& tr, int idCidade)
{
    return scalarOr<QString>(tr, QStringLiteral("select sg_estado from tab_cidade where id_cidade = :id"), {{"id", idCidade}}, QString())
        .trimmed();
}

}  // namespace

namespace exchange {

// Gross weight times the recipient's freight rate, divided by 1000 and kept to four decimals:
// 2345.678 at a rate of 85.50 gives 200.5555. Nothing is stored; ValidarCTe uses the result only
// for a warning. Zero when the CT-e does not exist.
Decimal ValorFreteSugeridoCTe(Transaction& tr, int idCte)
{
    const Rows c = firstRow(tr, QStringLiteral("select vl_total_peso_brut, id_destinatario_cte from mov_cte where id_cte = :id"), {{"id", idCte}});
    if (c.eof())
        return Decimal();
    const Decimal frete = RetornaFreteToneladaPessoa(tr, c[1].asInteger());
    return shared::proportionRoundedHalfUp(c[0].asDecimal(), frete, Decimal(1000), 4);
}

// Same product as ValorFreteSugeridoCTe, but rounded to cents and written over whatever service
// value the CT-e had: 2345.678 at 85.50 stores 200.56. The weight is the one stored in the row, so
// AtualizarTotaisNFeCTe has to run first when the linked notes have changed.
Decimal CalcularValorFreteCTe(Transaction& tr, int idCte)
{
    const Rows c = firstRow(tr, QStringLiteral("select vl_total_peso_brut, id_destinatario_cte from mov_cte where id_cte = :id"), {{"id", idCte}});
    if (c.eof())
        return Decimal();
    const Decimal frete = RetornaFreteToneladaPessoa(tr, c[1].asInteger());
    const Decimal valor = shared::proportionRoundedHalfUp(c[0].asDecimal(), frete, Decimal(1000), 2);
    exec(tr, QStringLiteral("update mov_cte set vl_total_prest = :v where id_cte = :id"), {{"v", QVariant::fromValue(valor)}, {"id", idCte}});
    return valor;
}

// Recomputes the four totals from the linked NF-e instead of adding to the old ones, so running it
// again does no harm. The last argument of RetornaTotaisNFeCTe picks the total: 1 count, 2 gross
// weight, 3 cargo value, 4 volumes. All come back as Decimal, hence the truncation of the count.
void AtualizarTotaisNFeCTe(Transaction& tr, int idCte)
{
    exec(tr,
         QStringLiteral("update mov_cte set qt_nfe = :q, vl_total_peso_brut = :p, vl_total_carga = :c, vl_total_volumes = :v"
                        " where id_cte = :id"),
         {{"q", int(RetornaTotaisNFeCTe(tr, idCte, 1).truncated())},
          {"p", QVariant::fromValue(RetornaTotaisNFeCTe(tr, idCte, 2))},
          {"c", QVariant::fromValue(RetornaTotaisNFeCTe(tr, idCte, 3))},
          {"v", QVariant::fromValue(RetornaTotaisNFeCTe(tr, idCte, 4))},
          {"id", idCte}});
}

// Delivery cities of the linked NF-e, in name order. The grouping lists a city once however many
// notes go there, so three notes for one city give a list of size 1, which callers read as "the
// destination is not in doubt". Notes without a delivery city drop out in the inner join.
QList<int> CidadesFinaisCTe(Transaction& tr, int idCte)
{
    QList<int> cidades;
    Rows r = open(tr,
                   QStringLiteral("select tc.id_cidade from mov_cte_nfe mcn"
                                  " inner join mov_nfe nfe on (nfe.id_nf_comercio = mcn.id_nf_comercio)"
                                  " inner join mov_nf_comercio mc on (mc.id_nf_comercio = nfe.id_nf_comercio)"
                                  " inner join tab_cidade tc on (tc.id_cidade = mc.id_cidade_entrega)"
                                  " where mcn.id_cte = :id group by tc.id_cidade, tc.nm_cidade order by tc.nm_cidade"),
                   {{"id", idCte}});
    for (; !r.eof(); r.next())
        cidades << r[0].asInteger();
    return cidades;
}

// The checks run in order and the first failure ends the call, so later ones may rely on what
// earlier ones proved. Its own statements only read. The returned texts are warnings that do not
// stop the calculation.
QStringList ValidarCTe(Transaction& tr, int idCte)
{
    const Rows c = firstRow(tr,
                            QStringLiteral("select id_empresa_cte, id_remetente_cte, id_destinatario_cte, id_nat_operacao_cte,"
                                           " id_cidade_final_cte, vl_total_prest from mov_cte where id_cte = :id"),
                            {{"id", idCte}});
    if (c.eof())
        erroEmissaoCTe(QStringLiteral("Grave o CT-e antes de calculá-lo."));
    const int empresa = c[0].asInteger();
    const int natureza = c[3].asInteger();
    if (RetornaCaminhoRaizCTe(tr).isEmpty())
        erroEmissaoCTe(QStringLiteral("Favor informar a Pasta para Controle de CT-e nas Configurações Gerais do sistema"));
    if (inteiroCTe(tr, QStringLiteral("select count(*) from mov_cte_nfe mcn inner join mov_nfe nfe on (nfe.id_nf_comercio ="
                                      " mcn.id_nf_comercio) where mcn.id_cte = :id"),
                   idCte) == 0)
        erroEmissaoCTe(QStringLiteral("Informe as NF-e vinculadas a este CT-e"));
    const QList<int> finais = CidadesFinaisCTe(tr, idCte);
    const int final = c[4].isNull() ? 0 : c[4].asInteger();
    // With no city chosen, exactly one delivery city is enough, because CalcularCTe then fills it
    // in. None or several need the user's choice, and the separate exception type lets a caller
    // tell this case from the other refusals.
    if (final == 0 && finais.size() != 1) {
        platform::ui::messageBox(QStringLiteral("Informe a Cidade Final para este CT-e"), platform::ui::Icon::Error, platform::ui::Ok);
        throw CidadeFinalCTeFaltando{};
    }
    // A city chosen earlier can stop matching when notes are linked or unlinked afterwards, so it
    // must still be one of the current delivery cities.
    if (final != 0 && !finais.contains(final))
        erroEmissaoCTe(QStringLiteral("Informe a Cidade Final para este CT-e"));
    if (cidadeFaturaCTe(tr, empresa) == 0)
        erroEmissaoCTe(QStringLiteral("Informe a cidade de faturamento do Emitente"));
    if (cidadeFaturaCTe(tr, c[1].asInteger()) == 0)
        erroEmissaoCTe(QStringLiteral("Informe a cidade de faturamento do Remetente"));
    if (inteiroCTe(tr, QStringLiteral("select id_regime_tributario from cad_pessoa where id_pessoa = :id"), empresa) == -160)
        erroEmissaoCTe(QStringLiteral("Não emite CT-e para transportadora com regime normal de tributação"));
    if (RetornaServicoNatureza(tr, natureza) == 0)
        erroEmissaoCTe(QStringLiteral("Informe o Serviço de Transporte na tabela de Natureza de Operação do CT-e"));
    if (RetornaProdutoPredominanteNatureza(tr, natureza).trimmed().isEmpty())
        erroEmissaoCTe(QStringLiteral("Informe o Produto Predominante na tabela de Natureza de Operação do CT-e"));
    if (RetornaPapelTomadorNatureza(tr, natureza) == 0)
        erroEmissaoCTe(QStringLiteral("Informe o Papel do Tomador dos Serviços na tabela de Natureza de Operação do CT-e"));
    // The emitter's register: its faults go to a text file the user sees.
    if (people::ValidarDadosPessoaNFe(empresa, 2,
                                      QStringLiteral("O cadastro do Emitente deste CT-e está irregular e precisa ser corrigido. A seguir "
                                                     "serão mostradas as irregularidades encontradas."),
                                      false))
        throw platform::SilentAbort{};
    // Reads the recipient's first billing address. Only an address that was found and has a blank
    // number is refused here.
    const Rows endereco = firstRow(tr,
                                   QStringLiteral("select first 1 cep.ds_numero from cad_end_pessoa cep"
                                                  " inner join tab_cidade tc on (tc.id_cidade = cep.id_cidade)"
                                                  " where cep.id_pessoa = :id and cep.st_fatura = 'S' order by cep.id_end_pessoa"),
                                   {{"id", c[2].asInteger()}});
    if (!endereco.eof() && endereco[0].asString().trimmed().isEmpty())
        erroEmissaoCTe(QStringLiteral("Informe o número do endereço de faturamento do Destinatário"));

    QStringList avisos;
    // A null service value counts as zero and so raises the first warning.
    const Decimal prestacao = c[5].isNull() ? Decimal() : c[5].asDecimal();
    // The suggestion carries four decimals while CalcularValorFreteCTe stores two. Without this
    // rounding, 200.5555 against a stored 200.56 would warn about a difference that is not there.
    const Decimal sugerido = Arredonda(ValorFreteSugeridoCTe(tr, idCte), 2);
    if (prestacao.isZero())
        avisos << QStringLiteral("O Valor da Prestação do Serviço está zerado.");
    // With no suggested freight there is nothing to compare. A zero service value with a
    // suggestion of 200.56 gives both warnings.
    if (sugerido > Decimal() && sugerido != prestacao)
        avisos << QStringLiteral("O Valor da Prestação do Serviço está diferente do Valor do Frete Sugerido.");
    return avisos;
}

// Validates, refreshes the totals, stores cities and tax figures, then checks the CFOP and marks
// the CT-e as calculated. Validation comes first so that its refusals happen before any write made
// here.
QStringList CalcularCTe(Transaction& tr, int idCte)
{
    const QStringList avisos = ValidarCTe(tr, idCte);
    AtualizarTotaisNFeCTe(tr, idCte);
    const Rows c = firstRow(tr,
                            QStringLiteral("select id_empresa_cte, id_remetente_cte, id_nat_operacao_cte, id_cidade_final_cte,"
                                           " vl_total_prest, dt_emissao_cte from mov_cte where id_cte = :id"),
                            {{"id", idCte}});
    const QList<int> finais = CidadesFinaisCTe(tr, idCte);
    // A single delivery city overrides the stored one. With several, the stored city is used, and
    // ValidarCTe has already confirmed that it is among them.
    const int final = finais.size() == 1 ? finais.front() : c[3].asInteger();
    // The transport starts at the sender's billing city; validation has already refused a sender
    // without one.
    const int inicial = cidadeFaturaCTe(tr, c[1].asInteger());
    const QString ufFinal = ufCidadeCTe(tr, final);
    const Decimal prestacao = c[4].isNull() ? Decimal() : c[4].asDecimal();
    const Decimal fcp = RetornaPercentualFCP(ufFinal);
    const QDate emissao = c[5].asDate();
    // Passing the same state as origin and destination asks for its internal rate.
    const Decimal icmsFinal = RetornaAliquotaICMSUF(ufFinal, ufFinal, emissao);
    // Between two states the destination's share is its internal rate less
    // the interstate rate of the two; within one state there is none.
    const QString ufInicial = ufCidadeCTe(tr, inicial);
    // Both states must be known: a blank one would otherwise differ from the other and pass for an
    // interstate trip.
    const bool interestadual = !ufInicial.isEmpty() && !ufFinal.isEmpty() && ufInicial != ufFinal;
    const Decimal icmsInter = interestadual ? RetornaAliquotaICMSUF(ufInicial, ufFinal, emissao) : Decimal();
    // Never negative: an internal rate at or below the interstate one leaves no share. For
    // example, 18 internal and 12 interstate leave 6, and a service of 1000.00 then gives 60.00 in
    // the next line.
    const Decimal diferenca = interestadual && icmsFinal > icmsInter ? icmsFinal - icmsInter : Decimal();
    const Decimal icmsUfFim = Arredonda(prestacao * diferenca / Decimal(100), 2);
    const int natureza = c[2].asInteger();
    // The tax base is copied from the row's own vl_total_prest, the same column `prestacao` was
    // read from, so the service value must not change between that read and this update. The
    // predominant product is cut to 60 characters.
    exec(tr,
         QStringLiteral("update mov_cte set id_cidade_final_cte = :final, id_cidade_emit_cte = :emit, id_cidade_inicial_cte = :ini,"
                        " cd_cst_icms = '90', vl_bc_uf_fim = vl_total_prest, po_fcp_uf_fim = :fcp, po_icms_uf_fim = :icms,"
                        " po_icms_inter = :inter, vl_fcp_uf_fim = :vfcp, vl_icms_uf_fim = :vicms, vl_icms_uf_ini = 0, ds_produto_pred = :prod"
                        " where id_cte = :id"),
         {{"final", final},
          {"emit", cidadeFaturaCTe(tr, c[0].asInteger())},
          {"ini", inicial},
          {"fcp", QVariant::fromValue(fcp)},
          {"icms", QVariant::fromValue(icmsFinal)},
          {"inter", QVariant::fromValue(icmsInter)},
          {"vfcp", QVariant::fromValue(Arredonda(prestacao * fcp / Decimal(100), 2))},
          {"vicms", QVariant::fromValue(icmsUfFim)},
          {"prod", RetornaProdutoPredominanteNatureza(tr, natureza).left(60)},
          {"id", idCte}});

    const QString cfop = scalarOr<QString>(tr, QStringLiteral("select cd_cfop from tab_nat_operacao where id_nat_operacao = :id"),
                                           {{"id", natureza}}, QString())
                             .trimmed();
    // CFOP codes starting with 5 are for operations within a state, those starting with 6 for
    // operations between states. Both tests come after the update but before the situation
    // changes, so a refused CT-e is not marked as calculated.
    if (ufInicial == ufFinal && !cfop.startsWith(QLatin1Char('5')))
        erroEmissaoCTe(QStringLiteral("Quando a UF de destino for a mesma UF de início a CFOP da Natureza de Operação deve iniciar com 5."));
    if (ufInicial != ufFinal && !cfop.startsWith(QLatin1Char('6')))
        erroEmissaoCTe(QStringLiteral("Quando a UF de destino for diferente da UF de início a CFOP da Natureza de Operação deve iniciar com 6."));
    GravarParametrosEmissaoCTe(tr, idCte);
    // Kept last: EmitirCTe skips the whole calculation once the situation is no longer open, so
    // the mark may only be set when everything above has succeeded.
    AlterarSituacaoCTe(tr, idCte, CTeCalculado);
    return avisos;
}

// Gives the CT-e its number and series from the company's model-97 counter, once per document.
void NumerarCTe(Transaction& tr, int idCte, int idEmpresa)
{
    // A CT-e that already has a number keeps it, so repeating an emission does not use up another
    // one.
    if (inteiroCTe(tr, QStringLiteral("select count(*) from mov_cte where id_cte = :id and no_doc_cte is not null"), idCte) > 0)
        return;
    // Exactly one counter row must exist. With none, the update below would return nothing to
    // read; with two, it would advance both and leave the choice of number open.
    const int linhas = inteiroCTe(tr, QStringLiteral("select count(*) from tab_num_documento where id_modelo_doc = 97 and id_empresa = :id"),
                                  idEmpresa);
    if (linhas == 0)
        platform::ui::refuse(QStringLiteral("Favor informar o número do próximo CT-e na Tabela de Numeração de Documentos"));
    if (linhas > 1)
        platform::ui::refuse(QStringLiteral("Não pode existir mais de uma numeração do CT-e para cada Nossa Zodurad, na Tabela de "
                                            "Numeração de Documentos"));
    // One statement takes the number and moves the counter: a second
    // workstation waits for this unit and then takes the next one.
    const Rows r = waitOutLockConflicts(*tr.database(), [&] {
        // `old.` returns the value before the increment: a counter at 120 moves to 121 and this
        // CT-e gets 120.
        return firstRow(tr,
                        QStringLiteral("update tab_num_documento set no_proximo_num = no_proximo_num + 1"
                                       " where id_modelo_doc = 97 and id_empresa = :e returning old.no_proximo_num, ds_serie_nf"),
                        {{"e", idEmpresa}});
    });
    const int numero = r[0].asInteger();
    const QString serie = r[1].asString().trimmed();
    // The counter alone does not prove the number free, since its value may have been set back to
    // one already used. Emitter, series and number together must be unique among the other CT-e.
    if (scalarOr<int>(tr,
                      QStringLiteral("select count(*) from mov_cte where id_empresa_cte = :e and no_doc_cte = :n and ds_serie_cte = :s"
                                     " and id_cte <> :id"),
                      {{"e", idEmpresa}, {"n", numero}, {"s", serie}, {"id", idCte}}, 0)
        > 0)
        platform::ui::refuse(QStringLiteral("Já existe um outro CT-e deste emitente com a série %1 e o número %2.").arg(serie).arg(numero));
    exec(tr, QStringLiteral("update mov_cte set no_doc_cte = :n, ds_serie_cte = :s where id_cte = :id"),
         {{"n", numero}, {"s", serie}, {"id", idCte}});
}

// Creates the receivable of the CT-e and returns its id, or 0 when the operation nature asks for
// none or one already exists.
int GerarFinanceiroCTe(Transaction& tr, int idCte, int idUsuario)
{
    // The joins give a row for each linked NF-e and each of its financial entries, and only the
    // first is kept. Because nulls sort first, one linked note without an entry is enough to leave
    // dt_vencto and id_tp_pagto empty, even if other notes have them.
    const Rows c = firstRow(tr,
                            QStringLiteral("select first 1 cte.id_empresa_cte, cte.dt_emissao_cte, cte.no_doc_cte, cte.id_destinatario_cte,"
                                           " cte.vl_total_prest, tno.id_motivo_financ, tmf.id_centro_custo, tmf.ds_motivo_financ,"
                                           " tmf.id_tp_mov_financ, mf.dt_vencto, mf.id_tp_pagto, tno.id_papel_tomador_serv,"
                                           " cte.id_remetente_cte, tno.st_financeiro, papel.cd_opcao_tabela as cd_papel_tomador"
                                           " from mov_cte cte inner join tab_nat_operacao tno on (tno.id_nat_operacao = cte.id_nat_operacao_cte)"
                                           " left join tab_opcao_tabela papel on (papel.id_opcao_tabela = tno.id_papel_tomador_serv)"
                                           " left join tab_motivo_financ tmf on (tmf.id_motivo_financ = tno.id_motivo_financ)"
                                           " left join mov_cte_nfe cte_nfe on (cte_nfe.id_cte = cte.id_cte)"
                                           " left join mov_financeiro mf on (mf.id_nf_comercio = cte_nfe.id_nf_comercio)"
                                           " where cte.id_cte = :id order by mf.id_financeiro nulls first"),
                            {{"id", idCte}});
    if (c.eof() || c["st_financeiro"].asString().trimmed() != QLatin1String("S"))
        return 0;
    // EmitirCTe calls this on each attempt; without this test a second attempt would bill the
    // service twice.
    if (inteiroCTe(tr, QStringLiteral("select count(*) from mov_financeiro where id_cte = :id"), idCte) > 0)
        return 0;
    // The reason comes through left joins, so a nature without one still yields a row, with nulls
    // here.
    if (c["id_motivo_financ"].isNull() || c["id_tp_mov_financ"].isNull())
        erroEmissaoCTe(QStringLiteral("Informe o motivo financeiro (com o tipo de movimento) da Natureza de Operação do CT-e."));
    // Falls due with the NF-e entry that the query picked, or on the CT-e's issue date when there
    // is none.
    const QDate vencimento = c["dt_vencto"].isNull() ? c["dt_emissao_cte"].asDate() : c["dt_vencto"].asDate();
    // The sender pays when it takes the service: role -444, or the role whose
    // code is the one the CT-e's "toma" sends for the sender ("0"), so the
    // receivable goes to the party the document names as taker.
    const bool remetenteToma = c["id_papel_tomador_serv"].asInteger() == -444
                               || c["cd_papel_tomador"].asString().trimmed() == QLatin1String("0");
    const int pagador = remetenteToma ? c["id_remetente_cte"].asInteger() : c["id_destinatario_cte"].asInteger();
    const Decimal valor = c["vl_total_prest"].isNull() ? Decimal() : c["vl_total_prest"].asDecimal();
    // The key is taken before the insert because the row, the log entry and the return value all
    // need it.
    const int id = int(nextKey(tr, keyGeneratorOf(tr, QStringLiteral("MOV_FINANCEIRO"))));
    // VL_DOCUMENTO and VL_BAIXA receive the same amount through two parameters. NO_DOCUMENTO is
    // the CT-e number plus "/A", so the CT-e must be numbered before this runs. A cost centre of 0
    // is stored as null.
    exec(tr,
         QStringLiteral("insert into mov_financeiro (ID_FINANCEIRO, DT_EMISSAO, NO_DOCUMENTO, ID_PESSOA, ID_TP_MOV_FINANC, DT_VENCTO,"
                        " VL_DOCUMENTO, ID_MOTIVO_FINANC, DS_HISTORICO, VL_BAIXA, ID_EMPRESA, ID_TP_PAGTO, ID_CONTA,"
                        " ID_SITUACAO_COBRANCA, ID_LOG, DH_LOG, ID_CENTRO_CUSTO, VL_ABATIMENTO, VL_COFINS_RETIDO, VL_CS_RETIDO,"
                        " VL_DESCONTO, VL_IRRF, VL_ISS_RETIDO, VL_JUROS, VL_MONETARIA, VL_MULTA, VL_OUTRAS_REDUCOES, VL_OUTROS,"
                        " VL_OUTROS_ACRESCIMOS, VL_PIS_RETIDO, VL_VARIACAO_CAMBIAL, ID_CTE)"
                        " values (:id, :emissao, :doc, :pessoa, :tipo, :vencto, :valor, :motivo, :historico, :valor2, :empresa,"
                        " :pagto, null, 0, :usuario, ") + shared::agoraSql() + QStringLiteral(", :centro, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, :cte)"),
         {{"id", id},
          {"emissao", c["dt_emissao_cte"].value()},
          {"doc", c["no_doc_cte"].asString().trimmed() + QStringLiteral("/A")},
          {"pessoa", pagador},
          {"tipo", c["id_tp_mov_financ"].value()},
          {"vencto", vencimento},
          {"valor", QVariant::fromValue(valor)},
          {"motivo", c["id_motivo_financ"].value()},
          {"historico", c["ds_motivo_financ"].value()},
          {"valor2", QVariant::fromValue(valor)},
          {"empresa", c["id_empresa_cte"].value()},
          {"pagto", c["id_tp_pagto"].isNull() ? 0 : c["id_tp_pagto"].asInteger()},
          {"usuario", idUsuario},
          {"centro", c["id_centro_custo"].isNull() || c["id_centro_custo"].asInteger() == 0 ? QVariant() : c["id_centro_custo"].value()},
          {"cte", idCte}});
    // The log call is handed this transaction along with the new receivable's id, which is not
    // committed yet.
    GravaLogEvento(40, idUsuario, id, QVariant(), QVariant(), QDateTime(), shared::agoraEmpresa(),
                   QStringLiteral("CT-e %1").arg(c["no_doc_cte"].asString().trimmed()), QString(), &tr);
    return id;
}

// Returns true when the CT-e turns out to be authorised already, and false when a request file has
// just been written. The `avisos` pointer may be null; the warnings are then dropped.
bool EmitirCTe(Transaction& tr, int idCte, int idUsuario, QStringList* avisos, const std::function<bool()>& certificadoValido)
{
    // A CT-e past the open situation keeps its stored figures. Changes made to it later count only
    // if it is set back to open first.
    if (inteiroCTe(tr, QStringLiteral("select id_st_cte from mov_cte where id_cte = :id"), idCte) == CTeAberto) {
        const QStringList a = CalcularCTe(tr, idCte);
        if (avisos)
            *avisos << a;
    }
    // Tested before numbering, so a failed certificate check does not use up a number. An empty
    // function skips the test.
    if (certificadoValido && !certificadoValido())
        throw platform::SilentAbort();
    const int empresa = inteiroCTe(tr, QStringLiteral("select id_empresa_cte from mov_cte where id_cte = :id"), idCte);
    VerificarEmitenteCTe(tr, empresa);
    // The order matters: the receivable's document text contains the number, and a CT-e access key
    // is built from series and number.
    NumerarCTe(tr, idCte, empresa);
    GerarFinanceiroCTe(tr, idCte, idUsuario);
    GerarChaveAcessoCTe(tr, idCte);
    const QString situacao = scalarOr<QString>(tr, QStringLiteral("select first 1 cd_st_cte from mov_cte_ret where id_cte = :id"
                                                                  " order by id_cte_ret"),
                                               {{"id", idCte}}, QString())
                                 .trimmed();
    // Status 100 is the tax authority's "authorised" answer, so no second request is made. This
    // path returns without committing, which leaves any pending work to the caller's transaction.
    if (situacao == QLatin1String("100"))
        return true;
    // The rows stand before the request exists: the unit is committed,
    // then the file written (a refusal there leaves number, receivable and
    // key for the next "Imprimir").
    tr.commitWork();
    GerarCTe(tr, idCte);
    return false;
}

// Sets the situation without looking at the current one; whether the change is allowed is for the
// caller to decide.
void AlterarSituacaoCTe(Transaction& tr, int idCte, int situacao)
{
    exec(tr, QStringLiteral("update mov_cte set id_st_cte = :s where id_cte = :id"), {{"s", situacao}, {"id", idCte}});
}

}  // namespace exchange
