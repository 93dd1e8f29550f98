/*
 * Tests the rules that tie CFOP, CST and CSOSN codes to a document's direction, destination,
 * amounts and parties. The rules run first on plain structures, in tables whose row name goes into
 * SCOPED_TRACE; most checks answer with an empty result when they pass, or with a message and an
 * icon. The database part then loads those structures from rows and calls the overloads that take
 * keys, which show the message and throw SilentAbort. Values that outlive a check, such as the
 * return flag and the last CFOP message, travel in CamposValidacaoCST and stay there between
 * calls.
 */
#include "fiscal/UnValidacoesCST.h"
#include "platform/core/Abort.h"
#include "shared/MainConnection.h"
#include "support/TestDatabase.h"

#include <gtest/gtest.h>

// Messages in failure reports as text.
static void PrintTo(const QString& text, std::ostream* os) { *os << '"' << text.toStdString() << '"'; }

namespace {

using fiscal::CamposValidacaoCST;
using fiscal::DocumentoValidacaoCST;
using fiscal::ItemValidacaoCST;
using fiscal::ResultadoCST;
using platform::Decimal;
using platform::ui::Icon;
using platform::ui::Script;
using testsupport::dec;

// Expected messages hold accented letters, which take more than one byte in UTF-8, so they must be
// read with fromUtf8. The plain fromLatin1 used elsewhere in these tests would split "Saída" into
// wrong characters; it is fit for the codes and flags, which are ASCII.
QString u(const char* text) { return QString::fromUtf8(text); }

// The message of a result, empty when the check passed.
QString mensagem(const ResultadoCST& r) { return r ? r->mensagem : QString(); }

// ---- ValidaCFOP ----

TEST(ValidaCFOP, TheLastFailingCheckGivesTheMessage)
{
    // A row gives the four inputs that select the checks, and the one message that must remain
    // after all of them have run. An empty expected text means that the CFOP passed or that no
    // check applied.
    struct Caso {
        const char* nome;
        const char* cfop;
        // The rows also use 0, for a document without a city; the destination check is then left
        // out.
        int situacao;  // 1 inside the state, 2 another state, 3 abroad
        // The rows also use 0 and 4, for which neither the entry nor the exit digits are checked.
        // "0102" with movement 4 and no city therefore ends with the general first-digit message.
        int movimento; // 1 entry, 2 exit
        // The kind selects the wording of the messages. The rows with another kind, 0 or 3, expect
        // no message even for an empty or a bad CFOP.
        int tipo;      // 1 operation type, 2 products
        const char* esperado;
    };
    // The checks go from the first digit to the direction and then to the destination, and a later
    // failure replaces an earlier one. "0102" on an exit inside the state fails all three and ends
    // with "Dentro do Estado"; with no city the exit message is left. A change of order would
    // alter these texts, though the same CFOPs would still be refused.
    const Caso casos[] = {
        {"type_empty", "", 1, 2, 1, "Informe o CFOP desta Natureza de Operação"},
        {"type_blank_is_empty", "   ", 1, 2, 1, "Informe o CFOP desta Natureza de Operação"},
        {"product_empty_names_the_code", " ", 1, 2, 2, "Não Foi informado o CFOP do Produto: P-07"},
        {"empty_of_another_kind", "", 1, 2, 3, ""},
        {"bad_of_another_kind", "0102", 1, 1, 0, ""},
        {"sale_inside_the_state", "5102", 1, 2, 1, ""},
        {"sale_to_another_state", "6102", 2, 2, 2, ""},
        {"export", "7102", 3, 2, 1, ""},
        {"purchase_from_abroad", "3102", 3, 1, 2, ""},
        {"no_city_checks_no_destination", "6102", 0, 2, 1, ""},
        {"exit_digit_on_entry", "5102", 1, 1, 1, "CFOP para Entrada deve Iniciar com 1, 2 ou 3"},
        {"entry_then_other_state_wins", "5102", 2, 1, 1, "CFOP para Fora do Estado deve iniciar com 2 ou 6"},
        {"three_digits_only_length", "510", 1, 2, 2, "A CFOP dos produtos deve conter 4 dígitos"},
        {"five_digits_type", "51020", 1, 2, 1, "A CFOP desta Natureza de Operação deve conter 4 dígitos"},
        {"zero_ends_with_inside_state", "0102", 1, 2, 1, "CFOP para Dentro do Estado deve iniciar com 1 ou 5"},
        {"zero_without_city_ends_with_exit", "0102", 0, 2, 1, "CFOP para Saída deve Iniciar com 5, 6 ou 7"},
        {"pending_exit_skips_direction", "0102", 0, 4, 1, "CFOP deve Iniciar com 1, 2, 3, 5, 6 ou 7"},
        {"pending_exit_entry_digit_accepted", "1102", 0, 4, 2, ""},
        {"products_first_digit", "4102", 0, 0, 2, "CFOP dos produtos para esta operação devem Iniciar com 1, 2, 3, 5, 6 ou 7"},
        {"products_entry_digit_on_exit", "1102", 0, 2, 2, "CFOP dos produtos para documentos de Saída devem Iniciar com 5, 6 ou 7"},
        {"products_exit_digit_on_entry", "6102", 0, 1, 2,
         "CFOP dos produtos para documentos de Entrada devem Iniciar com 1, 2 ou 3"},
        {"products_other_state_inside", "2102", 1, 1, 2,
         "CFOP dos produtos de documentos para Dentro do Estado devem iniciar com 1 ou 5"},
        {"products_inside_to_other_state", "1102", 2, 1, 2,
         "CFOP dos produtos de documentos para Fora do Estado devem iniciar com 2 ou 6"},
        {"products_inside_abroad", "1102", 3, 1, 2, "CFOP dos produtos de documentos para Fora do País devem iniciar com 3 ou 7"},
        {"type_exit_abroad", "6102", 3, 2, 1, "CFOP para Fora do País deve iniciar com 3 ou 7"},
        {"type_entry_inside_to_other_state", "1102", 2, 1, 1, "CFOP para Fora do Estado deve iniciar com 2 ou 6"},
        {"type_exit_on_entry_abroad", "7102", 3, 1, 1, "CFOP para Entrada deve Iniciar com 1, 2 ou 3"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // The product code is passed in every row but shows up in a single expected message, the
        // one for a product with an empty CFOP. The other product messages do not name the
        // product.
        EXPECT_EQ(fiscal::ValidaCFOP(u(c.cfop), c.situacao, QStringLiteral("P-07"), c.tipo, c.movimento), u(c.esperado));
    }
}

// ---- ExigeCSTouCSOSN ----

// A line with the codes given ("" for none).
ItemValidacaoCST linha(const char* cst, const char* csosn)
{
    // Only the presence of a CST is recorded, by testing the first character of the literal; its
    // digits are dropped. The CSOSN is kept as text besides its flag. A row such as {"000", ""}
    // therefore means "has a CST, has no CSOSN", whatever the digits are.
    ItemValidacaoCST i;
    i.temSituacaoTributaria = *cst != 0;
    i.temCSOSN = *csosn != 0;
    i.cdCSOSN = QString::fromLatin1(csosn);
    return i;
}

// Two answers are tested together. The return flag is S for finality -292 with movement 2, 4 or 6,
// and N for the entries 1 and 3. The Simples Nacional flag follows the company's regime when the
// invoice is its own or the flag is empty, but follows the lines' codes when the flag is "N".
TEST(ExigeCSTouCSOSN, ReturnsAndSimplesNacionalByTheIssuerOfTheDocument)
{
    struct Caso {
        const char* nome;
        const char* notaEmpresa;
        int movimento;
        int finalidade;
        int regime;
        std::vector<std::pair<const char*, const char*>> linhas;  // CST, CSOSN
        const char* saidaDevolucao;
        const char* simplesNacional;  // "?" when left as it was
        const char* recusa;
    };
    // With "N" the company's regime has no say: regime 3 still gives S when all lines carry a
    // CSOSN, and regime -158 gives N when all carry a CST. Lines without any code, or no lines,
    // give N. Once one line has a code the others need the same kind, and a line with both counts
    // as mixed.
    const Caso casos[] = {
        {"own_sale_simples", "S", 2, 0, -158, {{"", ""}}, "N", "S", ""},
        {"own_sale_normal_regime", "S", 2, 0, 3, {{"", "101"}}, "N", "N", ""},
        {"empty_flag_follows_the_company", "", 1, 0, -158, {{"000", ""}}, "N", "S", ""},
        {"exit_return", "S", 2, -292, 3, {}, "S", "N", ""},
        {"pending_exit_return", "S", 4, -292, 3, {}, "S", "N", ""},
        {"exit_without_stock_return", "S", 6, -292, 3, {}, "S", "N", ""},
        {"entry_return_is_not_an_exit", "S", 1, -292, 3, {}, "N", "N", ""},
        {"pending_entry_return", "S", 3, -292, 3, {}, "N", "N", ""},
        {"exit_of_another_finality", "S", 2, -291, 3, {}, "N", "N", ""},
        {"supplier_all_csosn_normal_company", "N", 1, 0, 3, {{"", "101"}, {"", "500"}}, "N", "S", ""},
        {"supplier_all_cst_simples_company", "N", 1, 0, -158, {{"000", ""}, {"060", ""}}, "N", "N", ""},
        {"supplier_no_codes", "N", 1, 0, -158, {{"", ""}, {"", ""}}, "N", "N", ""},
        {"supplier_no_lines", "N", 1, 0, -158, {}, "N", "N", ""},
        {"supplier_mixed", "N", 1, 0, 3, {{"000", ""}, {"", "101"}}, "N", "?",
         "Informe apenas o CST ou apenas o CSOSN dos produtos."},
        {"supplier_one_line_with_both", "N", 1, 0, 3, {{"000", "101"}}, "N", "?",
         "Informe apenas o CST ou apenas o CSOSN dos produtos."},
        {"supplier_cst_missing", "N", 1, 0, 3, {{"000", ""}, {"", ""}}, "N", "?", "Informe o CST de todos os produtos."},
        {"supplier_csosn_missing", "N", 1, 0, 3, {{"", "102"}, {"", ""}, {"", "102"}}, "N", "?",
         "Informe o CSOSN de todos os produtos."},
        {"supplier_return_refused_still_marks_it", "N", 2, -292, 3, {{"000", ""}, {"", "102"}}, "S", "?",
         "Informe apenas o CST ou apenas o CSOSN dos produtos."},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        DocumentoValidacaoCST d;
        d.stNotaEmpresa = QString::fromLatin1(c.notaEmpresa);
        d.idTpMovEstoque = c.movimento;
        d.idFinalidadeNFe = c.finalidade;
        d.idRegimeTributarioEmpresa = c.regime;
        for (const auto& [cst, csosn] : c.linhas)
            d.itens.push_back(linha(cst, csosn));
        // Both flags start as "?", which is neither S nor N, so a refusal that leaves one of them
        // alone can be told from one that writes N. The refused rows rely on this: the Simples
        // Nacional flag must still be "?", while the return flag has already been written.
        CamposValidacaoCST campos{QStringLiteral("?"), QStringLiteral("?"), QString()};
        const ResultadoCST r = fiscal::ExigeCSTouCSOSN(d, campos);
        EXPECT_EQ(mensagem(r), u(c.recusa));
        // A passed check has no value to look into, so the icon is read only when there is a
        // refusal. The message comparison above has already covered the case of a refusal that was
        // expected but did not come.
        if (r) {
            EXPECT_EQ(r->icone, Icon::Warning);
        }
        EXPECT_EQ(campos.sST_SAIDA_DEVOLUCAO, QString::fromLatin1(c.saidaDevolucao));
        EXPECT_EQ(campos.sST_OPERACAO_SIMPLES_NACIONAL, QString::fromLatin1(c.simplesNacional));
    }
}

// ---- ValidaCFOPLocalizacao and the lines' CFOPs ----

// The line a refusal the destination decided adds.
QString comDestino(const QString& recusa)
{
    // The destination messages are recognised by the words "Estado" and "País", with capitals,
    // since contains is case-sensitive. Messages about direction or length hold neither word and
    // come back unchanged, as does the empty text of a passed check. A new message that used one
    // of these words for another reason would wrongly get the extra line here.
    if (!recusa.contains(QStringLiteral("Estado")) && !recusa.contains(QStringLiteral("País")))
        return recusa;
    return recusa + QStringLiteral("\rO destino é o estado da cidade do documento: dentro do estado quando é o do "
                                   "endereço de faturamento da Nossa Zodurad (Pessoas), fora do país quando o "
                                   "estado tem o tipo EXTERIOR (Tabelas > Estados).");
}

// The same unfitting 5102 is refused for contributor flag "S" and let through for "N" and for an
// empty flag. An empty CFOP on the type passes even for a contributor, although ValidaCFOP itself
// has a message for it.
TEST(ValidaCFOPLocalizacao, OnlyAContributorIsRefusedWithAnError)
{
    struct Caso {
        const char* nome;
        const char* cfop;
        int situacao;
        int movimento;
        const char* contribuinte;
        const char* recusa;
    };
    const Caso casos[] = {
        {"contributor_other_state", "5102", 2, 2, "S", "CFOP para Fora do Estado deve iniciar com 2 ou 6"},
        {"contributor_entry", "5102", 1, 1, "S", "CFOP para Entrada deve Iniciar com 1, 2 ou 3"},
        {"final_consumer_never_stops", "5102", 2, 2, "N", ""},
        {"unknown_flag_is_not_a_contributor", "5102", 2, 2, "", ""},
        {"no_cfop_on_the_type", "", 2, 2, "S", ""},
        {"fitting_cfop", "6102", 2, 2, "S", ""},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        DocumentoValidacaoCST d;
        d.cdCFOPNatureza = QString::fromLatin1(c.cfop);
        d.situacaoEstado = c.situacao;
        // The two movement kinds differ on purpose in the exit rows. 6102 to another state passes
        // with the type's kind 2; with the header's 1 it would be refused, because an entry must
        // begin with 1, 2 or 3.
        d.idTpMovEstoqueNatureza = c.movimento;
        d.idTpMovEstoque = 1;  // the header's kind is not the one checked here
        d.contribuinteICMS = QString::fromLatin1(c.contribuinte);
        const ResultadoCST r = fiscal::ValidaCFOPLocalizacao(d);
        // The table holds the bare CFOP message, and comDestino adds the explanation where it
        // belongs. The entry refusal of "contributor_entry" is thus compared without it, and the
        // other-state refusal with it.
        EXPECT_EQ(mensagem(r), comDestino(u(c.recusa)));
        if (r) {
            EXPECT_EQ(r->icone, Icon::Error);
        }
    }
}

// Two results are followed: the refusal, which needs a contributor, and sMensagem, which is
// written for a consumer as well. A caller can therefore find a message in the fields although
// nothing was refused.
TEST(ValidaCFOPItens, TheFirstBadLineStopsAContributorAndTheLastLineLeavesItsMessage)
{
    const char* dentro = "CFOP dos produtos de documentos para Dentro do Estado devem iniciar com 1 ou 5";
    const char* tamanho = "A CFOP dos produtos deve conter 4 dígitos";
    struct Caso {
        const char* nome;
        std::vector<const char*> cfops;  // one line each, "" without a CFOP
        const char* contribuinte;
        const char* recusa;
        const char* sMensagem;
    };
    // Every line with a CFOP overwrites sMensagem, also with an empty text when it fits. For a
    // consumer, 6102 then 510 leaves the length message, and 6102 then 5102 leaves nothing. A
    // contributor stops at 6102, so 510 is not reached. A line without a CFOP writes nothing,
    // which keeps the message of the line before it.
    const Caso casos[] = {
        {"all_fit", {"5102", "5405"}, "S", "", ""},
        {"contributor_stops_at_the_first", {"5102", "6102", "510"}, "S", dentro, dentro},
        {"consumer_keeps_the_last_line_s", {"6102", "510"}, "N", "", tamanho},
        {"consumer_last_line_fits", {"6102", "5102"}, "N", "", ""},
        {"lines_without_cfop_are_skipped", {"6102", ""}, "N", "", dentro},
        {"no_lines", {}, "S", "", "anterior"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        DocumentoValidacaoCST d;
        // All rows are exits inside the state, so 5102 and 5405 fit and 6102 fails on its first
        // digit. 510 has a fitting first digit and fails on its length alone.
        d.situacaoEstado = 1;
        d.idTpMovEstoque = 2;
        d.contribuinteICMS = QString::fromLatin1(c.contribuinte);
        for (const char* cfop : c.cfops) {
            ItemValidacaoCST i;
            i.cdCFOP = QString::fromLatin1(cfop);
            d.itens.push_back(i);
        }
        CamposValidacaoCST campos;
        // The old text shows whether the routine wrote the field at all. Only the row without
        // lines expects to find it again, so the message is not cleared at the start of the loop.
        campos.sMensagem = QStringLiteral("anterior");
        const ResultadoCST r = fiscal::ValidaCFOPItens(d, campos);
        EXPECT_EQ(mensagem(r), comDestino(u(c.recusa)));
        if (r) {
            EXPECT_EQ(r->icone, Icon::Error);
        }
        // The field holds the bare message, while the refusal compared above carries the
        // destination line as well. The two must not be built from the same final text.
        EXPECT_EQ(campos.sMensagem, u(c.sMensagem));
    }
}

// ---- CST and CSOSN against the line's amounts ----

// The amount columns a row of the tables sets to 10.00.
enum Valores { Nenhum = 0, Base = 1, ICMS = 2, ICMSOp = 4, ICMSDif = 8, BaseST = 16, ICMSST = 32 };

// The values of the enum are separate bits, so a row can join columns with "|": Base | BaseST is
// 17 and fills just those two. A column whose bit is not set keeps the value a new item has. All
// chosen columns get the same amount, so a refusal can be traced to the column but not to a
// difference in size.
void preenche(ItemValidacaoCST& i, int valores, Decimal quanto)
{
    if (valores & Base) i.vlBaseTotalICMS = quanto;
    if (valores & ICMS) i.vlICMS = quanto;
    if (valores & ICMSOp) i.vlICMSOp = quanto;
    if (valores & ICMSDif) i.vlICMSDif = quanto;
    if (valores & BaseST) i.vlBaseICMSSubst = quanto;
    if (valores & ICMSST) i.vlICMSSubst = quanto;
}

// The CST sets which of the six amount columns may be above zero. The rows fill one column at a
// time for the refusals and the full allowed set for the passes, so a rule made too strict or too
// loose shows up by name.
TEST(ValidaCSTICMSItem, TheCstDecidesWhichAmountsALineMayCarry)
{
    struct Caso {
        const char* nome;
        // An empty column needs a value of its own because 0 is a real code, the CST 00. The
        // message shows it without padding, as "ICMS 0".
        int cst;  // -1 for an empty column
        const char* csosn;
        int valores;
        // The amount is kept as text for dec, so that 0.01 arrives as an exact cent. The limit is
        // above zero: 0.01 of base is refused under CST 40, while -10 passes under CST 41.
        const char* quanto;
        const char* recusa;
    };
    const int todos = Base | ICMS | ICMSOp | ICMSDif | BaseST | ICMSST;
    // An item with neither code is refused at once, but a CSOSN alone is treated like CST 0, which
    // allows a base and ICMS. The two deferral columns have different messages: ICMSOp gives the
    // one about CST 51, ICMSDif the one that names the column. The last row fills all columns and
    // expects the base message, which fixes that check ahead of the others.
    const Caso casos[] = {
        {"no_code_at_all", -1, "", Nenhum, "0", "Informe o CST ou CSOSN do item 3"},
        {"csosn_alone_reads_as_cst_0", -1, "102", Base | ICMS, "10", ""},
        {"cst_00_shown_as_0", 0, "", BaseST, "10", "Não permite Valor da BC do ICMS ST para CST do ICMS 0. Vide item 3 dos produtos"},
        {"unknown_cst", 99, "", Nenhum, "0", "O CST ( 99 ) do ICMS dos produtos é inválido. Vide item 3 dos produtos"},
        {"cst_3_is_not_a_code", 3, "", Nenhum, "0", "O CST ( 3 ) do ICMS dos produtos é inválido. Vide item 3 dos produtos"},
        {"cst_41_with_a_base", 41, "", Base, "10", "Não permite Valor da BC do ICMS para CST do ICMS 41. Vide item 3 dos produtos"},
        {"a_cent_of_base_is_enough", 40, "", Base, "0.01", "Não permite Valor da BC do ICMS para CST do ICMS 40. Vide item 3 dos produtos"},
        {"a_negative_base_is_not_checked", 41, "", Base | ICMS, "-10", ""},
        {"cst_51_may_defer", 51, "", Base | ICMS | ICMSOp | ICMSDif, "10", ""},
        {"deferral_off_51", 20, "", ICMSOp, "10", "O ICMS Diferido só pode ser utilizado com o CST 51. Vide item 3 dos produtos"},
        {"deferred_operation_off_51", 20, "", ICMSDif, "10",
         "Não permite Valor do ICMS Diferido da Operação para CST do ICMS 20. Vide item 3 dos produtos"},
        {"cst_40_with_icms", 40, "", ICMS, "10", "Não permite Valor do ICMS para CST do ICMS 40. Vide item 3 dos produtos"},
        {"cst_60_with_st_value", 60, "", ICMSST, "10", "Não permite Valor do ICMS ST para CST do ICMS 60. Vide item 3 dos produtos"},
        {"cst_20_with_st_base", 20, "", BaseST, "10", "Não permite Valor da BC do ICMS ST para CST do ICMS 20. Vide item 3 dos produtos"},
        {"cst_30_st_only", 30, "", BaseST | ICMSST, "10", ""},
        {"cst_30_with_own_base", 30, "", Base, "10", "Não permite Valor da BC do ICMS para CST do ICMS 30. Vide item 3 dos produtos"},
        {"cst_10_own_and_st", 10, "", Base | ICMS | BaseST | ICMSST, "10", ""},
        {"cst_70", 70, "", Base | ICMS | BaseST | ICMSST, "10", ""},
        {"cst_90_all_but_deferral", 90, "", Base | ICMS | BaseST | ICMSST, "10", ""},
        {"cst_90_deferral", 90, "", ICMSOp, "10", "O ICMS Diferido só pode ser utilizado com o CST 51. Vide item 3 dos produtos"},
        {"exempt_clean_line", 41, "", Nenhum, "0", ""},
        {"base_is_checked_before_st", 41, "", todos, "10", "Não permite Valor da BC do ICMS para CST do ICMS 41. Vide item 3 dos produtos"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        ItemValidacaoCST i;
        i.noItem = 3;
        // The flag and the number go together: both CST 00 and an empty column store 0 in
        // idTributICMS, and temTributICMS alone tells them apart.
        i.temTributICMS = c.cst >= 0;
        i.idTributICMS = c.cst >= 0 ? c.cst : 0;
        i.cdCSOSN = QString::fromLatin1(c.csosn);
        i.temCSOSN = !i.cdCSOSN.isEmpty();
        preenche(i, c.valores, dec(c.quanto));
        const ResultadoCST r = fiscal::ValidaCSTICMSItem(i);
        EXPECT_EQ(mensagem(r), u(c.recusa));
        if (r) {
            EXPECT_EQ(r->icone, Icon::Warning);
        }
    }
}

TEST(ValidaCSOSNItens, CsosnAgainstAmountsContributorsAndTheSixCfops)
{
    // A row holds one line's CSOSN, CFOP and amounts next to the document's contributor flag and
    // movement. The last two matter for the consumer check only, so the rows about amounts use a
    // contributor and thereby keep that check out of the way.
    struct Caso {
        const char* nome;
        const char* csosn;
        int valores;
        const char* contribuinte;
        int movimento;
        const char* cfop;
        const char* recusa;
    };
    // Several rows share this text. The two blanks before the code are part of the message and
    // must be kept, as the comparison is exact.
    const char* naoContribuinte101 = "O CSOSN  101 utilizado no item 4 é incompatível na operação com Não Contribuinte. "
                                     "Os códigos aceitos são 102, 103, 300, 400 e 500.";
    // Own ICMS base is accepted for 900, and ST amounts for 201, 203 and 900. On an exit (2, 4 or
    // 6) to a non-contributor, 101, 201 and 900 are refused, but the entries 1 and 5 let 101
    // through. The exit CFOPs 5912, 5913, 5915, 5916, 6915 and 6916 lift the refusal; 6912 does
    // not, so the list cannot be shortened to a test of the last three digits.
    const Caso casos[] = {
        {"unknown_code", "104", Nenhum, "S", 2, "5102",
         "O CSOSN do item 4 não é válido. Deve ser 101, 102, 103, 201, 202, 203, 300, 400, 500 ou 900."},
        {"empty_code", "", Nenhum, "S", 2, "5102",
         "O CSOSN do item 4 não é válido. Deve ser 101, 102, 103, 201, 202, 203, 300, 400, 500 ou 900."},
        {"base_off_900", "102", Base, "S", 2, "5102", "Não permite Valor da BC do ICMS para CSOSN 102. Vide item 4 dos produtos"},
        {"900_takes_everything", "900", Base | ICMS | BaseST | ICMSST, "S", 2, "5102", ""},
        {"st_base_off_2xx", "101", BaseST, "S", 2, "5102", "Não permite Valor da BC do ICMS ST para CSOSN 101. Vide item 4 dos produtos"},
        {"st_value_off_2xx", "500", ICMSST, "S", 2, "5102", "Não permite Valor do ICMS ST para CSOSN 500. Vide item 4 dos produtos"},
        {"201_with_st", "201", BaseST | ICMSST, "S", 2, "5102", ""},
        {"203_with_st", "203", BaseST | ICMSST, "S", 2, "5102", ""},
        {"101_to_a_contributor", "101", Nenhum, "S", 2, "5102", ""},
        {"101_to_a_consumer", "101", Nenhum, "N", 2, "5102", naoContribuinte101},
        {"101_pending_exit_to_a_consumer", "101", Nenhum, "N", 4, "5102", naoContribuinte101},
        {"101_exit_without_stock_to_a_consumer", "101", Nenhum, "N", 6, "6102", naoContribuinte101},
        {"101_unknown_flag_is_a_consumer", "101", Nenhum, "", 2, "5102", naoContribuinte101},
        {"101_entry_from_a_consumer", "101", Nenhum, "N", 1, "1102", ""},
        {"101_entry_without_stock", "101", Nenhum, "N", 5, "1102", ""},
        {"101_demonstration_out", "101", Nenhum, "N", 2, "5912", ""},
        {"101_demonstration_back", "101", Nenhum, "N", 2, "5913", ""},
        {"101_repair_out", "101", Nenhum, "N", 2, "5915", ""},
        {"101_repair_back", "101", Nenhum, "N", 2, "5916", ""},
        {"101_repair_out_other_state", "101", Nenhum, "N", 2, "6915", ""},
        {"101_repair_back_other_state", "101", Nenhum, "N", 2, "6916", ""},
        {"101_demonstration_other_state_is_not_listed", "101", Nenhum, "N", 2, "6912", naoContribuinte101},
        {"102_to_a_consumer", "102", Nenhum, "N", 2, "5102", ""},
        {"103_to_a_consumer", "103", Nenhum, "N", 2, "5102", ""},
        {"300_to_a_consumer", "300", Nenhum, "N", 2, "5102", ""},
        {"400_to_a_consumer", "400", Nenhum, "N", 2, "5102", ""},
        {"500_to_a_consumer", "500", Nenhum, "N", 2, "5102", ""},
        {"201_to_a_consumer", "201", Nenhum, "N", 2, "5102",
         "O CSOSN  201 utilizado no item 4 é incompatível na operação com Não Contribuinte. "
         "Os códigos aceitos são 102, 103, 300, 400 e 500."},
        {"900_to_a_consumer", "900", Nenhum, "N", 6, "5102",
         "O CSOSN  900 utilizado no item 4 é incompatível na operação com Não Contribuinte. "
         "Os códigos aceitos são 102, 103, 300, 400 e 500."},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        ItemValidacaoCST i;
        i.noItem = 4;
        i.cdCSOSN = QString::fromLatin1(c.csosn);
        // The flag is set even for the row with an empty code, so the refusal there comes with a
        // flag that says a CSOSN is present. The text of the code decides, and it has to be one of
        // the ten listed in the message.
        i.temCSOSN = true;
        i.cdCFOP = QString::fromLatin1(c.cfop);
        preenche(i, c.valores, dec("10"));
        const ResultadoCST r = fiscal::ValidaCSOSNItens(i, QString::fromLatin1(c.contribuinte), c.movimento);
        EXPECT_EQ(mensagem(r), u(c.recusa));
        if (r) {
            EXPECT_EQ(r->icone, Icon::Warning);
        }
    }
}

// Two conditions are checked in turn: the rule must have a CSOSN, and for 101 the company's credit
// must not be zero. Blanks around the code are ignored, so "   " counts as missing and " 101 " as
// 101. Code 102 passes with a credit of 0.
TEST(ValidaCSOSNRegraICMS, ARuleNeedsItsCsosnAnd101TheCompanysCredit)
{
    struct Caso {
        const char* nome;
        const char* csosn;
        const char* credito;
        const char* recusa;
    };
    const Caso casos[] = {
        {"no_csosn", "", "1.25", "Informe o CSOSN da Regra de Cálculo do ICMS: SIMPLES SP"},
        {"blank_csosn", "   ", "1.25", "Informe o CSOSN da Regra de Cálculo do ICMS: SIMPLES SP"},
        {"101_without_credit", "101", "0", "Informe a % do crédito do ICMS da nossa empresa."},
        {"101_padded_without_credit", " 101 ", "0", "Informe a % do crédito do ICMS da nossa empresa."},
        {"101_with_credit", "101", "1.25", ""},
        {"102_needs_no_credit", "102", "0", ""},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        EXPECT_EQ(mensagem(fiscal::ValidaCSOSNRegraICMS(QString::fromLatin1(c.csosn), QStringLiteral("SIMPLES SP"), dec(c.credito))),
                  u(c.recusa));
    }
}

// ---- The loader and the routines the calculation calls ----

// An exit return (finality -292) from a Simples Nacional company in SP to a
// contributor in RJ on a document entered from the other party's invoice
// ("N"). Lines in grid order: no. 1 (key 902) CSOSN 101 with CFOP 5102 and an
// ICMS base; no. 2 (key 901) CST 41 "041" with CFOP 6102 and ICMS; no. 3
// (key 903) without codes nor CFOP. Document 200, of another type, has
// nothing filled.
class ValidacoesCSTBanco : public testsupport::DatabaseSuite {
protected:
    void SetUp() override
    {
        // This override replaces the base version, which therefore does not run unless it is
        // called here, ahead of the inserts.
        DatabaseSuite::SetUp();
        // Values that exist in two places differ on purpose. Document 100 has movement 4 and model
        // 65 in its header against 2 and 55 on its operation type, so a field read from the wrong
        // table fails the loader test. The line keys 902 and 901 run against NO_ITEM 1 and 2, so
        // sorting by key would fail as well.
        testsupport::execute({
            QStringLiteral("insert into TAB_ESTADO (SG_ESTADO, NM_ESTADO, ID_ST_ESTADO) values ('SP', 'SAO PAULO', 1)"),
            QStringLiteral("insert into TAB_ESTADO (SG_ESTADO, NM_ESTADO, ID_ST_ESTADO) values ('RJ', 'RIO DE JANEIRO', 2)"),
            QStringLiteral("insert into TAB_CIDADE (ID_CIDADE, NM_CIDADE, SG_ESTADO) values (2, 'NITEROI', 'RJ')"),
            QStringLiteral("insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA, CT_EMPRESA, ID_REGIME_TRIBUTARIO, PO_CREDITO_ICMS)"
                           " values (1, 'EMPRESA', 'S', -158, 0)"),
            QStringLiteral("insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA, ID_REGIME_TRIBUTARIO, PO_CREDITO_ICMS)"
                           " values (3, 'OUTRA EMPRESA', 3, 2.56)"),
            QStringLiteral("insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA, CT_CONTRIBUINTE_ICMS) values (2, 'CLIENTE', 'S')"),
            QStringLiteral("insert into CAD_PRODUTO (ID_PRODUTO, CD_PRODUTO, NM_PRODUTO, DS_UNIDADE) values (10, 'P-10', 'PRODUTO', 'UN')"),
            QStringLiteral("insert into TAB_NAT_OPERACAO (ID_NAT_OPERACAO, CD_INTERNO, NM_NATUREZA_INTERNO, ID_TP_MOV_ESTOQUE,"
                           " ID_FINALIDADE_NFE, ST_NOTA_EMPRESA, CD_CFOP, ID_MODELO_DOC_FISCAL)"
                           " values (1, '5202', 'DEVOLUCAO', 2, -292, 'N', '5202', 55)"),
            QStringLiteral("insert into TAB_NAT_OPERACAO (ID_NAT_OPERACAO, CD_INTERNO, NM_NATUREZA_INTERNO, ID_TP_MOV_ESTOQUE)"
                           " values (2, '1102', 'COMPRA', 1)"),
            QStringLiteral("insert into MOV_NF_COMERCIO (ID_NF_COMERCIO, ID_EMPRESA, ID_DESTINATARIO_REMETENTE, ID_NAT_OPERACAO,"
                           " DT_EMISSAO, ID_ST_NF, ID_TP_MOV_ESTOQUE, ID_MODELO_DOC_FISCAL, ID_CIDADE)"
                           " values (100, 1, 2, 1, '2026-03-10', 1, 4, 65, 2)"),
            QStringLiteral("insert into MOV_NF_COMERCIO (ID_NF_COMERCIO, ID_EMPRESA, ID_DESTINATARIO_REMETENTE, ID_NAT_OPERACAO,"
                           " DT_EMISSAO, ID_ST_NF) values (200, 3, 2, 2, '2026-03-10', 1)"),
            QStringLiteral("insert into MOV_NF_COMERCIO_ITEM (ID_NF_COMERCIO_ITEM, ID_NF_COMERCIO, ID_PRODUTO, PO_COMISSAO,"
                           " NM_PRODUTO, NO_ITEM, CD_CSOSN, CD_CFOP, VL_BASE_TOTAL_ICMS, VL_ICMS_OP)"
                           " values (902, 100, 10, 0, 'PRODUTO', 1, '101', '5102', 100.00, 0.01)"),
            QStringLiteral("insert into MOV_NF_COMERCIO_ITEM (ID_NF_COMERCIO_ITEM, ID_NF_COMERCIO, ID_PRODUTO, PO_COMISSAO,"
                           " NM_PRODUTO, NO_ITEM, ID_TRIBUT_ICMS, CD_SITUACAO_TRIBUTARIA, CD_CFOP, VL_ICMS, VL_ICMS_DIF,"
                           " VL_BASE_ICMS_SUBST, VL_ICMS_SUBST)"
                           " values (901, 100, 10, 0, 'PRODUTO', 2, 41, '041', '6102', 18.00, 1.23, 45.67, 8.90)"),
            QStringLiteral("insert into MOV_NF_COMERCIO_ITEM (ID_NF_COMERCIO_ITEM, ID_NF_COMERCIO, ID_PRODUTO, PO_COMISSAO,"
                           " NM_PRODUTO, NO_ITEM) values (903, 100, 10, 0, 'PRODUTO', 3)"),
            QStringLiteral("insert into TAB_REGRA_ICMS (ID_REGRA_ICMS, DS_REGRA_ICMS, ID_TRIBUT_ICMS, CD_CSOSN)"
                           " values (7, 'SIMPLES COM CREDITO', 0, '101')"),
            QStringLiteral("insert into TAB_REGRA_ICMS (ID_REGRA_ICMS, DS_REGRA_ICMS, ID_TRIBUT_ICMS) values (8, 'SEM CSOSN', 41)"),
        });
    }

    // The overloads that take keys need a database, and this is the same shared connection on
    // every call. Both the lambdas and the direct loader calls go through it.
    static platform::db::Database& db() { return shared::mainConnection().IBDezeridi; }

    // Runs a routine and answers the message it showed, empty when it went
    // through; a shown message must come with the silent abort.
    template <typename F>
    static QString recusa(F&& rotina, Icon icone = Icon::Warning)
    {
        // The list of shown messages outlives a call, so it is emptied first. Otherwise the
        // message of an earlier refusal would break both the count of one and the check for none.
        Script::clearShown();
        // Only SilentAbort is caught, as the normal end of a refusal. Another exception leaves
        // this helper and fails the test instead of being taken for a refusal.
        try {
            rotina();
        } catch (const platform::SilentAbort&) {
            EXPECT_EQ(Script::shown().size(), 1u);
            // EXPECT_EQ goes on after a failure, so an empty list must be caught before element 0
            // is read. The substitute text matches no expected message and makes the caller's
            // comparison fail too.
            if (Script::shown().empty())
                return QStringLiteral("<abort without a message>");
            EXPECT_EQ(Script::shown()[0].title, QStringLiteral("Aviso do Sistema"));
            EXPECT_EQ(Script::shown()[0].icon, icone);
            return Script::shown()[0].text;
        }
        // A routine that returns normally must not have shown anything, so a message without an
        // abort is a failure as well.
        EXPECT_TRUE(Script::shown().empty());
        return QString();
    }
};

TEST_F(ValidacoesCSTBanco, TheLoaderReadsHeaderPartiesStateAndLinesInGridOrder)
{
    // No billing address exists for company 1 at this point, so the destination must come from the
    // state's own kind. RJ has ID_ST_ESTADO 2, hence the 2 expected for situacaoEstado below.
    const DocumentoValidacaoCST d = fiscal::CarregaValidacaoCST(100, db());
    EXPECT_EQ(d.idNfComercio, 100);
    EXPECT_EQ(d.idTpMovEstoque, 4);
    EXPECT_EQ(d.idModeloDocFiscal, 65);
    EXPECT_EQ(d.idEmpresa, 1);
    EXPECT_EQ(d.idDestinatarioRemetente, 2);
    EXPECT_EQ(d.idTpMovEstoqueNatureza, 2);
    EXPECT_EQ(d.idFinalidadeNFe, -292);
    EXPECT_EQ(d.idModeloDocFiscalNatureza, 55);
    EXPECT_EQ(d.stNotaEmpresa, QStringLiteral("N"));
    EXPECT_EQ(d.cdCFOPNatureza, QStringLiteral("5202"));
    EXPECT_EQ(d.idRegimeTributarioEmpresa, -158);
    EXPECT_EQ(d.poCreditoICMS, Decimal());
    EXPECT_EQ(d.contribuinteICMS, QStringLiteral("S"));
    EXPECT_EQ(d.situacaoEstado, 2);

    // ASSERT stops the test here if the count is wrong, because the lines below index the vector
    // directly.
    ASSERT_EQ(d.itens.size(), 3u);
    const ItemValidacaoCST& a = d.itens[0];
    EXPECT_EQ(a.idNfComercioItem, 902);
    EXPECT_EQ(a.noItem, 1);
    EXPECT_EQ(a.idProduto, 10);
    EXPECT_EQ(a.cdProduto, QStringLiteral("P-10"));
    // The column is null on this line. The flag has to say so, since a plain 0 would read as CST
    // 00.
    EXPECT_FALSE(a.temTributICMS);
    EXPECT_TRUE(a.temCSOSN);
    EXPECT_FALSE(a.temSituacaoTributaria);
    EXPECT_EQ(a.cdCSOSN, QStringLiteral("101"));
    EXPECT_EQ(a.cdCFOP, QStringLiteral("5102"));
    EXPECT_EQ(a.vlBaseTotalICMS, dec("100"));
    EXPECT_EQ(a.vlICMSOp, dec("0.01"));

    const ItemValidacaoCST& b = d.itens[1];
    EXPECT_EQ(b.idNfComercioItem, 901);
    EXPECT_TRUE(b.temTributICMS);
    EXPECT_EQ(b.idTributICMS, 41);
    EXPECT_TRUE(b.temSituacaoTributaria);
    EXPECT_FALSE(b.temCSOSN);
    EXPECT_EQ(b.vlICMS, dec("18"));
    EXPECT_EQ(b.vlICMSDif, dec("1.23"));
    EXPECT_EQ(b.vlBaseICMSSubst, dec("45.67"));
    EXPECT_EQ(b.vlICMSSubst, dec("8.90"));
    // This insert names no own ICMS base, and the loader gives zero for it. The amount checks then
    // see nothing above zero and do not refuse the line for that column.
    EXPECT_EQ(b.vlBaseTotalICMS, Decimal());

    EXPECT_EQ(d.itens[2].idNfComercioItem, 903);
    EXPECT_FALSE(d.itens[2].temTributICMS);
    EXPECT_TRUE(d.itens[2].cdCSOSN.isEmpty());

    // One line's load carries that line alone, under its document's header.
    const DocumentoValidacaoCST um = fiscal::CarregaValidacaoCSTItem(901, db());
    EXPECT_EQ(um.idNfComercio, 100);
    EXPECT_EQ(um.situacaoEstado, 2);
    ASSERT_EQ(um.itens.size(), 1u);
    EXPECT_EQ(um.itens[0].idNfComercioItem, 901);

    // A document without city, company regime or lines reads as empty.
    const DocumentoValidacaoCST vazio = fiscal::CarregaValidacaoCST(200, db());
    EXPECT_EQ(vazio.idNfComercio, 200);
    EXPECT_EQ(vazio.situacaoEstado, 0);
    EXPECT_TRUE(vazio.cdCFOPNatureza.isEmpty());
    EXPECT_TRUE(vazio.itens.empty());
    // An unknown key does not throw; it gives a document whose idNfComercio is 0. Callers can use
    // that to tell it from document 200, which exists but is nearly empty.
    EXPECT_EQ(fiscal::CarregaValidacaoCST(999, db()).idNfComercio, 0);
}

TEST_F(ValidacoesCSTBanco, TheRoutinesShowTheRefusalAndAbort)
{
    CamposValidacaoCST campos;
    // Line 1 by CSOSN, line 2 by CST: refused, though the return was marked.
    EXPECT_EQ(recusa([&] { fiscal::ExigeCSTouCSOSN(100, campos, db()); }),
              QStringLiteral("Informe apenas o CST ou apenas o CSOSN dos produtos."));
    EXPECT_EQ(campos.sST_SAIDA_DEVOLUCAO, QStringLiteral("S"));
    // Once the CST line carries a CSOSN too, the third line lacks one.
    testsupport::execute({QStringLiteral("update MOV_NF_COMERCIO_ITEM set CD_SITUACAO_TRIBUTARIA = null, CD_CSOSN = '102'"
                                         " where ID_NF_COMERCIO_ITEM = 901")});
    EXPECT_EQ(recusa([&] { fiscal::ExigeCSTouCSOSN(100, campos, db()); }), QStringLiteral("Informe o CSOSN de todos os produtos."));
    testsupport::execute({QStringLiteral("update MOV_NF_COMERCIO_ITEM set CD_CSOSN = '500' where ID_NF_COMERCIO_ITEM = 903")});
    EXPECT_EQ(recusa([&] { fiscal::ExigeCSTouCSOSN(100, campos, db()); }), QString());
    // The operation type has ST_NOTA_EMPRESA "N", so this S comes from the three CSOSN codes and
    // not from the company's regime.
    EXPECT_EQ(campos.sST_OPERACAO_SIMPLES_NACIONAL, QStringLiteral("S"));

    // The type's 5202 to a contributor in another state; the refusal says
    // where the destination comes from.
    const QString onde = QStringLiteral("\rO destino é o estado da cidade do documento: dentro do estado quando é o do "
                                        "endereço de faturamento da Nossa Zodurad (Pessoas), fora do país quando o "
                                        "estado tem o tipo EXTERIOR (Tabelas > Estados).");
    EXPECT_EQ(recusa([&] { fiscal::ValidaCFOPLocalizacao(100, db()); }, Icon::Error),
              QStringLiteral("CFOP para Fora do Estado deve iniciar com 2 ou 6") + onde);
    // Line 1's 5102 stops first; the same lines to a consumer go through and
    // leave line 2's (fitting) result.
    EXPECT_EQ(recusa([&] { fiscal::ValidaCFOPItens(100, campos, db()); }, Icon::Error),
              QStringLiteral("CFOP dos produtos de documentos para Fora do Estado devem iniciar com 2 ou 6") + onde);
    // The stored message lacks the destination line that the shown one had, as in the table test
    // for the lines.
    EXPECT_EQ(campos.sMensagem, QStringLiteral("CFOP dos produtos de documentos para Fora do Estado devem iniciar com 2 ou 6"));
    // Our company billed from Niterói: RJ is its own state, whatever its
    // kind says, and the 5202 and 5102 fit; line 2's 6102 does not.
    testsupport::execute({QStringLiteral("insert into CAD_END_PESSOA (ID_END_PESSOA, ID_PESSOA, ID_CIDADE, NO_CEP, NM_LOGRADOURO,"
                                         " DS_NUMERO, ST_FATURA) values (50, 1, 2, '24020000', 'RUA DA CONCEICAO', '1', 'S')")});
    // City 2 is Niterói, in RJ, the state of the new billing address, so the answer is 1 although
    // the state's row says 2. Company 3 has no address, and the same city gives it 2.
    EXPECT_EQ(fiscal::SituacaoEstadoDocumento(*db().defaultTransaction(), 2, 1), 1);
    EXPECT_EQ(fiscal::SituacaoEstadoDocumento(*db().defaultTransaction(), 2, 3), 2);  // the kind, without an address
    EXPECT_EQ(recusa([&] { fiscal::ValidaCFOPLocalizacao(100, db()); }), QString());
    EXPECT_EQ(recusa([&] { fiscal::ValidaCFOPItens(100, campos, db()); }, Icon::Error),
              QStringLiteral("CFOP dos produtos de documentos para Dentro do Estado devem iniciar com 1 ou 5") + onde);
    // Without the address RJ is another state again, and 5202 and 5102 no longer fit. The two
    // passes below are therefore due to the contributor flag alone.
    testsupport::execute({QStringLiteral("delete from CAD_END_PESSOA where ID_END_PESSOA = 50")});
    testsupport::execute({QStringLiteral("update CAD_PESSOA set CT_CONTRIBUINTE_ICMS = 'N' where ID_PESSOA = 2")});
    EXPECT_EQ(recusa([&] { fiscal::ValidaCFOPLocalizacao(100, db()); }), QString());
    EXPECT_EQ(recusa([&] { fiscal::ValidaCFOPItens(100, campos, db()); }), QString());
    EXPECT_EQ(campos.sMensagem, QString());

    // Line 901, CST 41 with deferred ICMS; an unknown line has no code.
    EXPECT_EQ(recusa([&] { fiscal::ValidaCSTICMSItem(901, db()); }),
              u("Não permite Valor do ICMS Diferido da Operação para CST do ICMS 41. Vide item 2 dos produtos"));
    EXPECT_EQ(recusa([&] { fiscal::ValidaCSTICMSItem(999, db()); }), QStringLiteral("Informe o CST ou CSOSN do item 0"));
    // Line 902's CSOSN 101 with an ICMS base; line 903's 500 goes out to a
    // consumer freely.
    EXPECT_EQ(recusa([&] { fiscal::ValidaCSOSNItens(902, db()); }),
              QStringLiteral("Não permite Valor da BC do ICMS para CSOSN 101. Vide item 1 dos produtos"));
    EXPECT_EQ(recusa([&] { fiscal::ValidaCSOSNItens(903, db()); }), QString());
    testsupport::execute({QStringLiteral("update MOV_NF_COMERCIO_ITEM set VL_BASE_TOTAL_ICMS = 0 where ID_NF_COMERCIO_ITEM = 902")});
    EXPECT_EQ(recusa([&] { fiscal::ValidaCSOSNItens(902, db()); }),
              u("O CSOSN  101 utilizado no item 1 é incompatível na operação com Não Contribuinte. "
                "Os códigos aceitos são 102, 103, 300, 400 e 500."));

    // Rule 7's CSOSN 101 needs company 1's credit, which company 3 has.
    EXPECT_EQ(recusa([&] { fiscal::ValidaCSOSNRegraICMS(7, 1, db()); }), u("Informe a % do crédito do ICMS da nossa empresa."));
    // The rule is the same and only the company changes: 2.56 of credit for company 3 against 0
    // for company 1.
    EXPECT_EQ(recusa([&] { fiscal::ValidaCSOSNRegraICMS(7, 3, db()); }), QString());
    // The credit of company 3 does not help here, because a missing CSOSN is refused before the
    // credit counts. An unknown rule, as in the last call, reads like one without code or
    // description, so the message ends after the colon.
    EXPECT_EQ(recusa([&] { fiscal::ValidaCSOSNRegraICMS(8, 3, db()); }), u("Informe o CSOSN da Regra de Cálculo do ICMS: SEM CSOSN"));
    EXPECT_EQ(recusa([&] { fiscal::ValidaCSOSNRegraICMS(0, 3, db()); }), u("Informe o CSOSN da Regra de Cálculo do ICMS: "));
}

}  // namespace
