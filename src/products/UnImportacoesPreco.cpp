/*
 * Moves prices and product data between Excel workbooks and the database, and creates price tables
 * filled from a chosen price column. The four importers read a workbook through LePlanilhaEntrada,
 * walk its rows by column position, find the product and commit product by product, so a run that
 * stops halfway keeps what was already committed. The sale-price model is a round trip:
 * CaminhoPlanilhaPrecoVenda frees the path, GeraPlanilhaPrecoVenda writes the workbook and
 * ImportaPlanilhaPrecoVenda reads the same columns back. Two importers leave a text log, one
 * returns counters and one lists its failures in a workbook. CriaTabelaPrecoPessoa commits all its
 * work at once.
 */
#include "products/UnImportacoesPreco.h"
#include "shared/UnDatas.h"
#include "platform/core/Format.h"
#include "platform/core/SharedFile.h"

#include "data/UnDmProdutos.h"
#include "platform/core/Abort.h"
#include "platform/core/Messages.h"
#include "platform/core/Paths.h"
#include "platform/db/Campos.h"
#include "platform/db/Connection.h"
#include "platform/db/DataSet.h"
#include "platform/db/Error.h"
#include "platform/db/Keys.h"
#include "platform/db/Sql.h"
#include "platform/workbook/Workbook.h"
#include "products/UnPlanilhaEntrada.h"
#include "products/UnRegrasTabelaPreco.h"
#include "shared/MainConnection.h"
#include "shared/UnCampoFixo.h"
#include "shared/UnLog.h"
#include "shared/UnNumeros.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QSaveFile>

using platform::Decimal;
using platform::db::Params;
using platform::db::Rows;
using platform::db::Transaction;
namespace wb = platform::workbook;

namespace products {

namespace {

// Message handed to LePlanilhaEntrada by three of the importers; the manufacturer's list passes a
// text of its own.
const QString kNaoAbriu = QStringLiteral("O sistema não conseguiu abrir o Arquivo, verifique se existe o\n"
                                         "programa Excel instalado nesta máquina.");

QString ipReais(const Decimal& v) { return QStringLiteral("R$ ") + v.toBrazilian(4, true); }
QString ipAgora(const QDateTime& t) { return t.toString(QStringLiteral("dd/MM/yyyy hh:mm:ss")); }

// The progress callback is optional: an empty one is passed over here, so the import loops can
// call this without testing it themselves.
void ipPasso(const ProgressoImportacao& p)
{
    if (p)
        p();
}

// The log written whole, in UTF-8, its folder made when missing.
void ipGravaLog(const QString& caminho, const QStringList& linhas)
{
    // An empty list leaves the disk untouched, folder included. The importers here add the heading
    // first, so their lists have lines by the time they arrive.
    if (linhas.isEmpty())
        return;
    QDir().mkpath(QFileInfo(caminho).absolutePath());
    QString erro;
    // Lines are joined with CRLF and the last one gets its own, so the file ends in a complete
    // line. The importers call this after their rows are committed, so a log that cannot be
    // written does not undo any price.
    if (!platform::writeFileNoFollow(caminho, (linhas.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toUtf8(), &erro))
        platform::ui::refuse(QStringLiteral("Não foi possível gravar o LOG em ") + QDir::toNativeSeparators(caminho)
                                 + QStringLiteral("\n") + erro,
                             platform::ui::Icon::Error);
}

// Appends the heading to the caller's list without clearing it, so lines already there stay above
// it. The time shown is c.agora, the same instant stamped on the changed prices, while the closing
// line of the log takes a fresh reading of the clock.
void ipCabecalhoLog(QStringList& log, const QString& primeira, const QString& arquivo, const ContextoImportacao& c)
{
    log << primeira << QStringLiteral("Arquivo para Importação: ") + QDir::toNativeSeparators(arquivo)
        << QStringLiteral("Realizado em: ") + ipAgora(c.agora) << QStringLiteral("Pelo usuário: ") + c.nomeUsuario
        << QStringLiteral(" ") << QStringLiteral("LOG de Eventos: ");
}

// The product whose internal code is the trimmed text, 0 when none.
int ipProdutoPorCodigo(Transaction& tr, const QString& codigo)
{
    const QString c = codigo.trimmed();
    // A blank code is answered without a query, so it cannot match a product stored with a blank
    // code.
    if (c.isEmpty())
        return 0;
    return platform::db::scalarOr<int>(tr, QStringLiteral("select first 1 id_produto from cad_produto where cd_produto = :c"),
                                       {{QStringLiteral("c"), c}}, 0);
}

// Last day of validity for a price set now: the date of agora plus the number of days in
// pz_atualiza_preco. With 30 days, a price set on 10 March is valid until 9 April; with no
// parameter row the term is 0 and the price is valid until the same day.
QDate ipValidade(Transaction& tr, const QDateTime& agora)
{
    const int prazo = platform::db::scalarOr<int>(tr, QStringLiteral("select pz_atualiza_preco from tab_parametro"
                                                                     " where id_parametro = 1"),
                                                  {}, 0);
    return agora.date().addDays(prazo);
}

}  // namespace

// --- the sheet of codes and prices into a price table ---

QString CaminhoLogPlanilhaPreco(int idTabela)
{
    // The table's id is part of the name, so imports into different tables keep separate logs,
    // while a new import into the same table writes to the same path.
    return platform::joinPath(platform::joinPath(platform::programFolder(), QStringLiteral("TXT")),
                              QStringLiteral("LOG da Importação da Planilha de Preços %1.txt").arg(idTabela));
}

// Sets the prices of one table from a sheet with the internal code in column A and the price in
// column B. Each data row ends as one log line: not found, invalid price, kept, updated or
// included. Returns the path of the log, which holds the same lines left in the caller's list.
QString ImportaPlanilhaPreco(Transaction& tr, int idTabela, const QString& arquivo, QStringList& log, const ContextoImportacao& c,
                             const ProgressoImportacao& progresso)
{
    if (arquivo.trimmed().isEmpty())
        platform::ui::refuse(QStringLiteral("Informe o arquivo a ser importado."), platform::ui::Icon::Error);
    const PlanilhaEntrada p = LePlanilhaEntrada(arquivo, kNaoAbriu);
    const QString tabela = platform::db::scalarOr<QString>(
        tr, QStringLiteral("select ds_tabela_preco from tab_tabela_preco where id_tabela_preco = :t"), {{QStringLiteral("t"), idTabela}},
        QString());
    ipCabecalhoLog(log, QStringLiteral("Importação de preços de produtos para a tabela: ") + tabela.trimmed(), arquivo, c);
    // Worked out once, before the loop, so the whole import shares one validity date even if it
    // runs past midnight.
    const QDate validade = ipValidade(tr, c.agora);
    // Row 0 holds the titles and is skipped. Rows are counted from 0 here but shown from 1 in the
    // log, as Excel does: the first data row, index 1, appears as "Linha: 2".
    for (int linha = 1; linha < p.linhas(); ++linha) {
        const QString codigo = p.texto(linha, 0);
        const QString inicio = QStringLiteral("Linha: %1 - Produto: %2").arg(linha + 1).arg(codigo);
        const int produto = ipProdutoPorCodigo(tr, codigo);
        if (produto <= 0) {
            log << inicio + QStringLiteral(" - Produto não encontrado");
            continue;
        }
        // An empty cell is turned into zero, which the next test refuses together with negative
        // prices and texts that are not numbers. All of them end in the same log line and leave
        // the stored price alone.
        const bool vazio = p.celula(linha, 1).tipo == CelulaEntrada::Tipo::Vazia;
        const std::optional<Decimal> lido = vazio ? std::optional<Decimal>(Decimal()) : p.decimal(linha, 1);
        if (!lido || !(*lido > Decimal())) {
            log << inicio + QStringLiteral(" - Preço inválido");
            continue;
        }
        const Decimal preco = *lido;
        // Kept in a variable because the statements below reuse its entries by position: chave[0]
        // is the table and chave[1] the product.
        const Params chave{{QStringLiteral("t"), idTabela}, {QStringLiteral("p"), produto}};
        Rows atual = platform::db::firstRow(
            tr, QStringLiteral("select id_preco_tabela, vl_preco from tab_preco_tabela where id_tabela_preco = :t and id_produto = :p"),
            chave);
        if (!atual.eof()) {
            const Decimal anterior = atual["VL_PRECO"].asDecimal();
            // An equal price still renews the validity and the user, but leaves vl_ultimo_preco
            // and dt_ultimo_reajuste alone. Otherwise importing the same sheet twice would
            // overwrite the previous price with the current one and record an adjustment that did
            // not happen.
            if (anterior == preco) {
                platform::db::exec(tr,
                                   QStringLiteral("update tab_preco_tabela set dt_validade_preco = :v, id_usuario = :u"
                                                  " where id_tabela_preco = :t and id_produto = :p"),
                                   {{QStringLiteral("v"), validade}, {QStringLiteral("u"), c.usuario}, chave[0], chave[1]});
                log << inicio + QStringLiteral(" - Mantido o preço de ") + ipReais(preco);
            } else {
                // The price read above becomes vl_ultimo_preco. With 10.00 stored and 12.50 in the
                // sheet, the row ends with vl_ultimo_preco 10.00, vl_preco 12.50 and
                // dt_ultimo_reajuste at the time of the import.
                platform::db::exec(tr,
                                   QStringLiteral("update tab_preco_tabela set vl_ultimo_preco = :a, vl_preco = :n,"
                                                  " dt_validade_preco = :v, dt_ultimo_reajuste = :agora, id_usuario = :u"
                                                  " where id_tabela_preco = :t and id_produto = :p"),
                                   {{QStringLiteral("a"), platform::db::dec(anterior)}, {QStringLiteral("n"), platform::db::dec(preco)},
                                    {QStringLiteral("v"), validade}, {QStringLiteral("agora"), c.agora}, {QStringLiteral("u"), c.usuario},
                                    chave[0], chave[1]});
                log << inicio + QStringLiteral(" - Atualizado o preço de ") + ipReais(anterior) + QStringLiteral(" para ")
                           + ipReais(preco);
            }
        } else {
            // First price of this product in the table: the row starts active, with discount 0 and
            // a null vl_ultimo_preco, since there is no earlier price to keep.
            const qint64 id = platform::db::nextKey(tr, QStringLiteral("GEN_TAB_PRECO_TABELA_ID"));
            platform::db::exec(tr,
                               QStringLiteral("insert into tab_preco_tabela (id_preco_tabela, id_tabela_preco, id_produto, vl_preco,"
                                              " po_desconto, st_ativo, dt_validade_preco, dt_ultimo_reajuste, id_usuario, vl_ultimo_preco)"
                                              " values (:id, :t, :p, :n, 0, 'S', :v, :agora, :u, null)"),
                               {{QStringLiteral("id"), id}, chave[0], chave[1], {QStringLiteral("n"), platform::db::dec(preco)},
                                {QStringLiteral("v"), validade}, {QStringLiteral("agora"), c.agora}, {QStringLiteral("u"), c.usuario}});
            log << inicio + QStringLiteral(" - Incluído na tabela com o preço de ") + ipReais(preco);
        }
        // Committed row by row: an error further down the sheet leaves the rows above it saved,
        // and the sheet can be imported again because equal prices are merely renewed.
        tr.commitWork();
        ipPasso(progresso);
    }
    log << QStringLiteral("Finalizado o processo em: ") + ipAgora(shared::agoraEmpresa());
    const QString caminho = CaminhoLogPlanilhaPreco(idTabela);
    ipGravaLog(caminho, log);
    // The event is recorded in the control log if its row in fix_log_evento is switched on with
    // 'S'; a missing row counts as switched off. It needs a commit of its own because the loop's
    // last commit has already passed.
    if (platform::db::scalarOr<QString>(tr, QStringLiteral("select st_log_ativo from fix_log_evento where id_log_evento = 54"), {},
                                        QString())
            .trimmed()
        == QLatin1String("S")) {
        GravaLogControle(54, c.usuario, idTabela, 0, QDateTime(), shared::agoraEmpresa(), arquivo, QString(), 0, &tr);
        tr.commitWork();
    }
    return caminho;
}

// --- a price table for a person ---

QStringList TextosSugestaoPreco()
{
    // The order matters: these texts follow the same sequence as the column list in
    // CriaTabelaPrecoPessoa, so position 2, "Compra", stands beside vl_compra. A new suggestion
    // has to go into both lists at the same position, and the clamp there has to grow with them.
    return {QStringLiteral("Nenhum"), QStringLiteral("Atacado"), QStringLiteral("Compra"), QStringLiteral("Custo"),
            QStringLiteral("Máximo"), QStringLiteral("Mínimo"), QStringLiteral("Varejo")};
}

// Creates a price table, optionally fills it with the products on sale and optionally assigns it
// to a person, returning the new key. The name is checked for blanks and duplicates before the
// dataset is touched, so a refused name leaves no half-made record.
int CriaTabelaPrecoPessoa(TdmProdutos& dm, const QString& nomeDigitado, int idPessoa, bool preencher, SugestaoPreco sugestao,
                          const ContextoImportacao& c)
{
    platform::db::DataSet& tabela = dm.IBQ_Tabela_Preco;
    Transaction& tr = shared::mainConnection().IBTransaction;  // the module's transaction
    const QString nome = nomeDigitado.trimmed();
    if (nome.isEmpty())
        platform::ui::refuse(QStringLiteral("Informe o Nome da Tabela"));
    if (ExisteTabelaPrecoComNome(tr, nome))
        platform::ui::refuse(QStringLiteral("Já existe uma tabela de preço com este nome"));
    // A dataset already in insert state keeps the record being edited, and the fields below
    // complete it. In another state it is opened if needed and a new record is appended.
    if (tabela.state() != platform::db::DataSetState::Insert) {
        if (!tabela.active())
            tabela.open();
        tabela.append();
    }
    // The price column of each suggestion: a fixed list.
    static const char* const colunas[7] = {"0", "vl_atacado", "vl_compra", "vl_custo", "vl_maximo", "vl_minimo", "vl_venda"};
    // The key is drawn before the post because it is needed three more times: in the price rows,
    // in the person's record and as the return value.
    const int chave = int(platform::db::nextKey(tr, QStringLiteral("GEN_TAB_TABELA_PRECO_ID")));
    // Ties the dataset and the transaction into one unit: table, price rows and person are
    // confirmed together by the commit at the end, unlike the importers, which commit product by
    // product.
    platform::db::UnitOfWork unidade(tr, {&tabela});
    tabela.setFieldValue(QStringLiteral("DS_TABELA_PRECO"), nome);
    tabela.setFieldValue(QStringLiteral("ST_TABELA_ATIVA"), QStringLiteral("S"));
    tabela.setFieldValue(QStringLiteral("ID_TABELA_PRECO"), chave);
    try {
        // If the post fails, leaveDataSets is called before the error goes on to the caller, and
        // the function ends without reaching the commit.
        tabela.post();
    } catch (...) {
        unidade.leaveDataSets();
        throw;
    }
    // Must come before the statements below: the price rows and the person's update both carry the
    // key of this new record.
    tabela.applyUpdates();
    if (preencher) {
        const QDate validade = ipValidade(tr, c.agora);
        // The ids are collected first and the inserts run afterwards, so the cursor over
        // cad_produto has been read to its end before the writing starts.
        std::vector<int> produtos;
        for (Rows r = platform::db::stream(tr, QStringLiteral("select id_produto from cad_produto where st_venda = 'S'")); !r.eof();
             r.next())
            produtos.push_back(r[0].asInteger());
        // A column name cannot be bound as a parameter, so it is placed in the text, taken from
        // the fixed list and not from input. The clamp keeps the index between 0 and 6. Suggestion
        // 0 yields coalesce(0, 0), which gives each product a price of zero; suggestion 6 yields
        // coalesce(vl_venda, 0), where the coalesce turns a null price into zero.
        const QString sql = QStringLiteral("insert into tab_preco_tabela (id_preco_tabela, id_tabela_preco, id_produto, vl_preco,"
                                           " id_usuario, dt_validade_preco, dt_ultimo_reajuste, st_ativo)"
                                           " select :id, :t, id_produto, coalesce(%1, 0), :u, :v, :agora, 'S' from cad_produto"
                                           " where id_produto = :p")
                                .arg(QLatin1String(colunas[std::clamp(int(sugestao), 0, 6)]));
        for (int produto : produtos)
            platform::db::exec(tr, sql,
                               {{QStringLiteral("id"), platform::db::nextKey(tr, QStringLiteral("GEN_TAB_PRECO_TABELA_ID"))},
                                {QStringLiteral("t"), chave},
                                {QStringLiteral("u"), c.usuario},
                                {QStringLiteral("v"), validade},
                                {QStringLiteral("agora"), c.agora},
                                {QStringLiteral("p"), produto}});
    }
    // With an id of zero or less the table is created without being assigned to anyone. Otherwise
    // it replaces the price table the person had.
    if (idPessoa > 0)
        platform::db::exec(tr, QStringLiteral("update cad_pessoa set id_tabela_preco = :t where id_pessoa = :p"),
                           {{QStringLiteral("t"), chave}, {QStringLiteral("p"), idPessoa}});
    unidade.commit();
    return chave;
}

// --- the sale-price model workbook ---

QString NomePlanilhaPrecoVenda(const QString& nome)
{
    // Turns what the user typed into a file name without extension. "..Varejo: loja/1" loses the
    // colon and the slash, then the leading dots, and becomes "Varejo loja1". With slashes and
    // leading dots gone, the name stays within the folder it is joined to.
    QString limpo;
    static const QString proibidos = QStringLiteral("\\/?\"*:|[]<>");
    for (QChar ch : nome)
        if (!proibidos.contains(ch) && ch.unicode() >= 32)
            limpo += ch;
    // Trimmed before the dots are removed so that a dot after leading spaces is found too.
    // Removing dots can uncover new spaces, as in ". loja", hence the second trim on return. A
    // name made up of dots and spaces ends empty and is refused.
    limpo = limpo.trimmed();
    while (limpo.startsWith(QLatin1Char('.')))
        limpo.remove(0, 1);
    if (limpo.trimmed().isEmpty())
        platform::ui::refuse(QStringLiteral("Informe o nome da planilha"), platform::ui::Icon::Error);
    return limpo.trimmed();
}

// More than a lookup: it creates the folder and deletes a workbook already there under the same
// name. Call it right before GeraPlanilhaPrecoVenda, not just to learn the path.
QString CaminhoPlanilhaPrecoVenda(const QString& nome)
{
    const QString pasta = platform::joinPath(platform::programFolder(), QStringLiteral("Preços de Venda"));
    if (!QDir().mkpath(pasta))
        platform::ui::refuse(QStringLiteral("Não pode ser Criado o Diretório ") + QDir::toNativeSeparators(pasta),
                             platform::ui::Icon::Error);
    const QString caminho = platform::joinPath(pasta, NomePlanilhaPrecoVenda(nome) + QStringLiteral(".xlsx"));
    // The usual cause of a failed removal on Windows is the workbook still being open in Excel,
    // which is why the message asks the user to close it.
    if (QFileInfo::exists(caminho) && !QFile::remove(caminho))
        platform::ui::refuse(QStringLiteral("Não foi possivel deletar o arquivo ") + QDir::toNativeSeparators(caminho)
                             + QStringLiteral("\nFeche este arquivo caso esteja em uso."));
    return caminho;
}

// Writes the products on sale, by name, and returns how many there were. The column order is a
// contract with ImportaPlanilhaPrecoVenda, which reads by position: code in 0, prices in 4 to 7
// and promotion dates in 8 and 9. The left join keeps products that have no group.
int GeraPlanilhaPrecoVenda(Transaction& tr, const QString& caminho)
{
    Rows r = platform::db::stream(
        tr, QStringLiteral("select cp.cd_produto, cp.nm_produto, tgp.nm_gr_produto, cp.ds_unidade, cp.vl_venda, cp.vl_atacado,"
                           " cp.vl_minimo, cp.vl_promocao, cp.dt_ini_promocao, cp.dt_fim_promocao from cad_produto cp"
                           " left join tab_grupo_produto tgp on (tgp.id_gr_produto = cp.id_gr_produto)"
                           " where cp.st_venda = 'S' order by cp.nm_produto"));
    // Tested before the Writer is created, so an empty result does not get as far as starting a
    // workbook.
    if (r.eof())
        platform::ui::refuse(QStringLiteral("Nenhum registro encontrado!"), platform::ui::Icon::Error);
    wb::Writer w(caminho);
    wb::Sheet& s = w.addSheet();
    // The first title is also the mark by which the import recognises the model; changing it here
    // without changing the test there would make the import refuse new workbooks.
    static const char* const titulos[10] = {"Código Interno",    "Nome do Produto", "Grupo do Produto",     "Unidade",
                                            "Preço Varejo",      "Preço Atacado",   "Preço Mínimo",         "Preço Promocional",
                                            "Data Início Promoção", "Data Final Promoção"};
    wb::CellFormat titulo;
    titulo.bold = true;
    titulo.fontName = QStringLiteral("Calibri");
    for (int i = 0; i < 10; ++i)
        s.writeText(0, i, QString::fromUtf8(titulos[i]), titulo);
    wb::CellFormat valor;
    // Prices are shown with the value mask configured in the system, or with two decimals when
    // none is set.
    const QString mascara = shared::displayMasks().sMascaraValor.trimmed();
    valor.numberFormat = wb::numberFormatCode(mascara.isEmpty() ? QStringLiteral("#,##0.00") : mascara);
    wb::CellFormat data;
    data.numberFormat = QStringLiteral("dd/mm/yyyy");
    int linha = 1;
    for (; !r.eof(); r.next(), ++linha) {
        static const char* const textos[4] = {"CD_PRODUTO", "NM_PRODUTO", "NM_GR_PRODUTO", "DS_UNIDADE"};
        for (int i = 0; i < 4; ++i)
            s.writeText(linha, i, r[textos[i]].asString().trimmed());
        static const char* const precos[4] = {"VL_VENDA", "VL_ATACADO", "VL_MINIMO", "VL_PROMOCAO"};
        // A null price leaves its cell blank instead of showing zero, and the import treats a
        // blank cell as no change.
        for (int i = 0; i < 4; ++i)
            if (!r[precos[i]].isNull())
                s.writeDecimal(linha, 4 + i, r[precos[i]].asDecimal(), valor);
        if (!r["DT_INI_PROMOCAO"].isNull())
            s.writeDate(linha, 8, r["DT_INI_PROMOCAO"].asDate(), data);
        if (!r["DT_FIM_PROMOCAO"].isNull())
            s.writeDate(linha, 9, r["DT_FIM_PROMOCAO"].asDate(), data);
    }
    s.fitColumns();
    try {
        w.close();
    } catch (const wb::WorkbookError&) {
        platform::ui::refuse(QStringLiteral("Não foi possível criar o arquivo solicitado. Altere o nome da planilha e tente novamente."));
    }
    // linha stops one past the last row written: three products fill rows 1 to 3, linha ends at 4
    // and 3 is returned.
    return linha - 1;
}

// Brings an edited model workbook back into cad_produto, writing just the prices and dates that
// differ from the stored ones. Name, group and unit are in the workbook for the reader's benefit
// and are not imported. Unchanged products produce no log line; unknown codes do.
QString ImportaPlanilhaPrecoVenda(Transaction& tr, const QString& arquivo, QStringList& log, const ContextoImportacao& c,
                                  const ProgressoImportacao& progresso)
{
    if (arquivo.trimmed().isEmpty())
        platform::ui::refuse(QStringLiteral("Informe o arquivo a ser importado."), platform::ui::Icon::Error);
    const PlanilhaEntrada p = LePlanilhaEntrada(arquivo, kNaoAbriu);
    // Recognises the model by its first title. The remaining columns are read by position, so they
    // must stay in the order GeraPlanilhaPrecoVenda wrote them.
    if (p.texto(0, 0) != QStringLiteral("Código Interno"))
        platform::ui::refuse(QStringLiteral("Este arquivo está fora do padrão esperado. Gere a planilha modelo para usar como "
                                            "referência."),
                             platform::ui::Icon::Error);
    ipCabecalhoLog(log, QStringLiteral("Importação de preços de venda"), arquivo, c);
    // The price columns and their history: a fixed list.
    struct Preco {
        const char *coluna, *anterior, *quando, *quem;
    };
    // The position in this list fixes the workbook column: entry i is read from column 4 + i, so
    // VL_MINIMO, entry 2, comes from column 6. The promotional price has no history columns; its
    // null pointers make the update below leave that part out.
    static const Preco precos[4] = {{"VL_VENDA", "VL_VENDA_ANT", "DH_PRECO_VAREJO", "ID_USUARIO_PC_VAREJO"},
                                    {"VL_ATACADO", "VL_ATACADO_ANT", "DH_PRECO_ATACADO", "ID_USUARIO_PC_ATACADO"},
                                    {"VL_MINIMO", "VL_MINIMO_ANT", "DH_PRECO_MINIMO", "ID_USUARIO_PC_MINIMO"},
                                    {"VL_PROMOCAO", nullptr, nullptr, nullptr}};
    static const char* const datas[2] = {"DT_INI_PROMOCAO", "DT_FIM_PROMOCAO"};
    for (int linha = 1; linha < p.linhas(); ++linha) {
        const QString codigo = p.texto(linha, 0);
        if (codigo.trimmed().isEmpty())
            continue;
        const int produto = ipProdutoPorCodigo(tr, codigo);
        if (produto <= 0) {
            log << QStringLiteral("Linha: %1 - Produto: %2 - Código não encontrado").arg(linha + 1).arg(codigo);
            continue;
        }
        const Params id{{QStringLiteral("id"), produto}};
        // The stored values are read once, before any update of this row. That is enough because a
        // column is written at most once per row, so each comparison still sees the value from
        // before the import.
        const Rows atual = platform::db::firstRow(tr, QStringLiteral("select vl_venda, vl_atacado, vl_minimo, vl_promocao,"
                                                                     " dt_ini_promocao, dt_fim_promocao from cad_produto"
                                                                     " where id_produto = :id"),
                                                  id);
        bool mudou = false;
        for (int i = 0; i < 4; ++i) {
            const std::optional<Decimal> novo = p.decimal(linha, 4 + i);
            // A blank or zero price leaves the stored one.
            if (!novo || !(*novo > Decimal()))
                continue;
            const Preco& k = precos[i];
            // Null is remembered apart from zero so that the history can record null, not zero,
            // when the product had no price before.
            const bool nulo = atual[k.coluna].isNull();
            const Decimal anterior = atual[k.coluna].asDecimal();
            if (!nulo && anterior == *novo)
                continue;
            // Column names come from the fixed list above and values are bound by name, so the
            // order of ps does not matter. For a retail price going from 10 to 12, the statement
            // sets VL_VENDA to 12, VL_VENDA_ANT to 10, DH_PRECO_VAREJO to the import time and
            // ID_USUARIO_PC_VAREJO to the user.
            QString sql = QStringLiteral("update cad_produto set %1 = :n").arg(QLatin1String(k.coluna));
            Params ps{{QStringLiteral("n"), platform::db::dec(*novo)}, id[0]};
            if (k.anterior) {
                sql += QStringLiteral(", %1 = :a, %2 = :agora, %3 = :u")
                           .arg(QLatin1String(k.anterior), QLatin1String(k.quando), QLatin1String(k.quem));
                ps.push_back({QStringLiteral("a"), nulo ? QVariant() : platform::db::dec(anterior)});
                ps.push_back({QStringLiteral("agora"), c.agora});
                ps.push_back({QStringLiteral("u"), c.usuario});
            }
            platform::db::exec(tr, sql + QStringLiteral(" where id_produto = :id"), ps);
            mudou = true;
        }
        for (int i = 0; i < 2; ++i) {
            // A date may arrive as a date cell, as text in the form 31/12/2030 or as a plain
            // serial number when the cell lost its date format. An empty cell or unreadable text
            // leaves nova invalid and the stored date stays, so the workbook can change a
            // promotion date but not clear it.
            const CelulaEntrada cel = p.celula(linha, 8 + i);
            QDate nova;
            if (cel.tipo == CelulaEntrada::Tipo::Data)
                nova = cel.data.date();
            else if (cel.tipo == CelulaEntrada::Tipo::Texto)
                nova = QDate::fromString(cel.texto.trimmed(), QStringLiteral("dd/MM/yyyy"));
            else if (cel.tipo == CelulaEntrada::Tipo::Numero)
                nova = wb::dateFromSerial(cel.numero).date();
            if (!nova.isValid() || (!atual[datas[i]].isNull() && atual[datas[i]].asDate() == nova))
                continue;
            platform::db::exec(tr, QStringLiteral("update cad_produto set %1 = :d where id_produto = :id").arg(QLatin1String(datas[i])),
                               {{QStringLiteral("d"), nova}, id[0]});
            mudou = true;
        }
        // When something changed, the price tables that contain the product are flagged through
        // st_situacao_app. This runs before the commit so that the flag and the new values are
        // saved together.
        if (mudou)
            platform::db::exec(tr,
                               QStringLiteral("update tab_tabela_preco ttp set ttp.st_situacao_app = 3 where ttp.id_tabela_preco in"
                                              " (select tpt.id_tabela_preco from tab_preco_tabela tpt where tpt.id_produto = :id)"),
                               id);
        tr.commitWork();
        ipPasso(progresso);
    }
    log << QStringLiteral("Finalizado o processo em: ") + ipAgora(shared::agoraEmpresa());
    // The log takes the workbook's name and goes to the model folder, wherever the workbook itself
    // was opened from. Just the last extension is replaced: "Varejo.loja1.xlsx" gives
    // "Varejo.loja1.txt".
    const QString caminho = platform::joinPath(platform::joinPath(platform::programFolder(), QStringLiteral("Preços de Venda")),
                                               QFileInfo(arquivo).completeBaseName() + QStringLiteral(".txt"));
    ipGravaLog(caminho, log);
    return caminho;
}

// --- the manufacturer's list ---

QString ResumoTabelaFabricante::mensagem() const
{
    return QStringLiteral("Processamento Concluído.\nProdutos Incluídos: %1\nProdutos Atualizados: %2\nCódigos Inválidos: %3\n"
                          "Nomes Duplicados: %4\nFalta Campos Obrigatórios: %5")
        .arg(incluidos)
        .arg(atualizados)
        .arg(codigosInvalidos)
        .arg(nomesDuplicados)
        .arg(faltaCampos);
}

// The cleaned code is what gets searched in cd_produto_fab and also what is stored for new
// products. Changing the cleaning would stop later lists from matching codes already stored, and
// their products would be taken as new. Quotes, inner spaces and control characters are dropped,
// so "AB 12" becomes "AB12".
QString CodigoFabricanteLimpo(const QString& texto)
{
    QString s = RemoveAcentos(texto);
    s.remove(QLatin1Char('\''));
    s.remove(QLatin1Char('"'));
    s = RemoveCaracteresEspeciais(s);
    QString r;
    for (QChar ch : s)
        if (!ch.isSpace() && ch.unicode() >= 32)
            r += ch;
    return r.trimmed();
}

// Multiplies the three measures and rounds to one decimal: 1.25 × 3 × 2.1 is 7.875 and gives 7.9.
// A missing measure arrives as zero and makes the volume zero.
Decimal VolumeCaixa(const Decimal& comprimento, const Decimal& largura, const Decimal& altura)
{
    if (comprimento.isZero() || largura.isZero() || altura.isZero())
        return Decimal();
    return (comprimento * largura * altura).rounded(1);
}

// Updates or creates the products of one manufacturer from its list. A row whose code already
// exists for that manufacturer updates the product; another row must pass all the checks to become
// a new one. Returns the counters that mensagem shows to the user.
ResumoTabelaFabricante ImportaTabelaFabricante(Transaction& tr, const QString& arquivo, int idFabricante, const ContextoImportacao& c,
                                               const ProgressoImportacao& progresso)
{
    if (arquivo.trimmed().isEmpty())
        platform::ui::refuse(QStringLiteral("Informe o arquivo para importação !"));
    if (idFabricante <= 0)
        platform::ui::refuse(QStringLiteral("Informe o fabricante dos produtos !"));
    const PlanilhaEntrada p = LePlanilhaEntrada(
        arquivo, QStringLiteral("O sistema não conseguiu criar o Arquivo de Importação no Formato Excel.\n"
                                "Verifique se existe o programa Excel instalado nesta maquina."));
    ResumoTabelaFabricante resumo;
    for (int linha = 1; linha < p.linhas(); ++linha) {
        // The first row with neither code nor name ends the list, so anything below it, such as
        // footnotes, is not read.
        if (p.texto(linha, 0).trimmed().isEmpty() && p.texto(linha, 1).trimmed().isEmpty())
            break;
        // Reported before the checks, so refused rows advance the progress as well.
        ipPasso(progresso);
        const QString codigo = CodigoFabricanteLimpo(p.texto(linha, 0));
        QString nome = p.texto(linha, 1);
        nome.remove(QLatin1Char('\''));
        nome.remove(QLatin1Char('"'));
        nome = RemoveCaracteresEspeciais(nome).trimmed();
        const QString unidade = p.texto(linha, 2).trimmed();
        // D, E, F, G, H, I: empty is 0; a text that is no number makes the row invalid.
        bool invalido = false;
        Decimal v[6];
        for (int i = 0; i < 6; ++i) {
            if (p.celula(linha, 3 + i).tipo == CelulaEntrada::Tipo::Vazia || p.texto(linha, 3 + i).trimmed().isEmpty())
                continue;
            const auto lido = p.decimal(linha, 3 + i);
            if (!lido)
                invalido = true;
            else
                v[i] = *lido;
        }
        // Names for the first three values, from columns D, E and F. The other three, from G, H
        // and I, are length, width and height and are used further down as v[3], v[4] and v[5].
        const Decimal& caixa = v[0];
        const Decimal& compra = v[1];
        const Decimal& peso = v[2];
        const Decimal volume = VolumeCaixa(v[3], v[4], v[5]);
        // The match needs both code and manufacturer, since two manufacturers may use the same
        // code for different products.
        const Rows achado = platform::db::firstRow(
            tr, QStringLiteral("select first 1 id_produto, cd_produto, vl_compra from cad_produto where cd_produto_fab = :c"
                               " and id_fabrica = :f"),
            {{QStringLiteral("c"), codigo}, {QStringLiteral("f"), idFabricante}});
        // A valid code has 1 to 13 characters, measured after cleaning: a code of 14 with one
        // inner space counts as 13 and is accepted.
        const bool codigoValido = !codigo.isEmpty() && codigo.size() < 14;
        if (!achado.eof()) {
            const int id = achado["ID_PRODUTO"].asInteger();
            // For an existing product, a name shared with another one is counted but does not stop
            // the update. The comparison uses the first 100 characters because that is the length
            // stored.
            if (!nome.isEmpty()
                && platform::db::exists(tr, QStringLiteral("select 1 from cad_produto where nm_produto = :n and id_produto <> :id"),
                                        {{QStringLiteral("n"), nome.left(100)}, {QStringLiteral("id"), id}}))
                ++resumo.nomesDuplicados;
            if (!codigoValido || invalido)
                continue;
            // An empty name or unit keeps the stored one; an empty price the stored price.
            QString sql = QStringLiteral("update cad_produto set vl_compra_ant = vl_compra, id_usuario_pc_compra = :u,"
                                         " dh_preco_compra = :agora, qt_da_caixa = :cx, peso_bruto = :pb, peso_liquido = :pb,"
                                         " vl_comprimento = :co, vl_largura = :la, vl_altura = :al, vl_volume_unit = :vo");
            // The box quantity is rounded before the fraction is cut, so 11.6 is stored as 12 and
            // not 11.
            Params ps{{QStringLiteral("u"), c.usuario},
                      {QStringLiteral("agora"), c.agora},
                      {QStringLiteral("cx"), qint64(caixa.rounded(0).truncated())},
                      {QStringLiteral("pb"), platform::db::dec(peso)},
                      {QStringLiteral("co"), platform::db::dec(v[3])},
                      {QStringLiteral("la"), platform::db::dec(v[4])},
                      {QStringLiteral("al"), platform::db::dec(v[5])},
                      {QStringLiteral("vo"), platform::db::dec(volume)},
                      {QStringLiteral("id"), id}};
            if (!nome.isEmpty()) {
                sql += QStringLiteral(", nm_produto = :n, ds_produto_nf = :n, nm_produto_reduzido = :r");
                ps.push_back({QStringLiteral("n"), nome.left(100)});
                ps.push_back({QStringLiteral("r"), nome.left(29)});
            }
            // Texts are cut to the length stored: 100 characters for the name, 29 for the short
            // name and 3 for the unit, so "CAIXA" becomes "CAI".
            if (!unidade.isEmpty()) {
                sql += QStringLiteral(", ds_unidade = :un");
                ps.push_back({QStringLiteral("un"), unidade.left(3)});
            }
            if (!compra.isZero()) {
                sql += QStringLiteral(", vl_compra = :vc");
                ps.push_back({QStringLiteral("vc"), platform::db::dec(compra)});
            }
            platform::db::exec(tr, sql + QStringLiteral(" where id_produto = :id"), ps);
            tr.commitWork();
            ++resumo.atualizados;
            continue;
        }
        // The reasons are collected instead of leaving at the first one, because a row may add to
        // several counters. A 15-character code with no unit and a name already in use adds one to
        // codigosInvalidos, faltaCampos and nomesDuplicados, so the counters can add up to more
        // than the rows refused.
        bool recusado = false;
        if (!codigo.isEmpty() && codigo.size() >= 14) {
            ++resumo.codigosInvalidos;
            recusado = true;
        }
        if (codigo.isEmpty() || nome.isEmpty() || unidade.isEmpty()) {
            ++resumo.faltaCampos;
            recusado = true;
        }
        if (invalido)
            recusado = true;
        // This also catches repeats inside the list: a product inserted from an earlier row is
        // already in the table, so a second row with another code and the same name is refused as
        // a duplicate.
        if (!nome.isEmpty()
            && platform::db::exists(tr, QStringLiteral("select 1 from cad_produto where nm_produto = :n"),
                                    {{QStringLiteral("n"), nome.left(100)}})) {
            ++resumo.nomesDuplicados;
            recusado = true;
        }
        if (recusado)
            continue;
        // The new key also serves as the internal code: key 1532 gives code "1532". If that code
        // is taken, cd alone changes and the key stays.
        const qint64 id = platform::db::nextKey(tr, QStringLiteral("GEN_CAD_PRODUTO_ID"));
        QString cd = QString::number(id);
        // A key already in use as another product's code takes the next free code.
        while (platform::db::exists(tr, QStringLiteral("select 1 from cad_produto where cd_produto = :c"), {{QStringLiteral("c"), cd}}))
            cd = QString::number(platform::db::scalarOr<qint64>(tr, QStringLiteral("select gen_id(GEN_CAD_PRODUTO_CD_PRODUTO, 1) from rdb$database"), {}, 0));
        // New products enter with st_venda 'N', so they stay out of the sale-price model and of
        // newly filled price tables until that flag becomes 'S'. An empty purchase price is stored
        // as zero.
        platform::db::exec(
            tr,
            QStringLiteral("insert into cad_produto (id_produto, cd_produto, cd_produto_fab, nm_produto, ds_produto_nf, nm_produto_reduzido,"
                           " ds_unidade, id_fabrica, st_venda, st_loja_virtual, st_selecionado, dt_cadastro, peso_bruto, peso_liquido,"
                           " vl_comprimento, vl_largura, vl_altura, vl_volume_unit, qt_da_caixa, vl_compra, dh_preco_compra,"
                           " id_usuario_pc_compra) values (:id, :cd, :cf, :n, :n, :r, :un, :f, 'N', 'N', 'N', :agora, :pb, :pb,"
                           " :co, :la, :al, :vo, :cx, :vc, :agora, :u)"),
            {{QStringLiteral("id"), id},
             {QStringLiteral("cd"), cd},
             {QStringLiteral("cf"), codigo},
             {QStringLiteral("n"), nome.left(100)},
             {QStringLiteral("r"), nome.left(29)},
             {QStringLiteral("un"), unidade.left(3)},
             {QStringLiteral("f"), idFabricante},
             {QStringLiteral("agora"), c.agora},
             {QStringLiteral("pb"), platform::db::dec(peso)},
             {QStringLiteral("co"), platform::db::dec(v[3])},
             {QStringLiteral("la"), platform::db::dec(v[4])},
             {QStringLiteral("al"), platform::db::dec(v[5])},
             {QStringLiteral("vo"), platform::db::dec(volume)},
             {QStringLiteral("cx"), qint64(caixa.rounded(0).truncated())},
             {QStringLiteral("vc"), platform::db::dec(compra)},
             {QStringLiteral("u"), c.usuario}});
        tr.commitWork();
        ++resumo.incluidos;
    }
    return resumo;
}

// --- prices by quantity ---

QString ResultadoPrecosQtde::mensagem() const
{
    // "000,000": six digits at least, thousands grouped ("001.234").
    const QString qtde = platform::formatFloat(double(inseridos), QStringLiteral("000,000"));
    // Both numbers count rows, not products. Five rows saved and three rows of an unknown code
    // give lidos 8 and inseridos 5, which selects the longer message with "000.005".
    if (inseridos != lidos)
        return QStringLiteral("Processamento concluído. %1 preços foram atualizados, porém alguns produtos não foram encontrados "
                              "na Tabela de Produtos. A seguir será mostrada a lista destes produtos.")
            .arg(qtde);
    return QStringLiteral("Processamento concluído com sucesso. %1 preços foram atualizados.").arg(qtde);
}

// Replaces the prices by quantity of the products in the sheet. There is no title row: reading
// starts at row 0 and ends at the first blank code. The rows of one code must stand together,
// because each block deletes the product's former prices and a second block further down would
// replace the first.
ResultadoPrecosQtde ImportaPrecosQuantidadePlanilha(Transaction& tr, const QString& arquivo, const ProgressoImportacao& progresso)
{
    if (arquivo.trimmed().isEmpty())
        platform::ui::refuse(QStringLiteral("Informe o arquivo para importação !"));
    const PlanilhaEntrada p = LePlanilhaEntrada(arquivo, kNaoAbriu);
    ResultadoPrecosQtde r;
    struct Ocorrencia {
        int linha;
        QString codigo, tipo, descricao, erro;
    };
    std::vector<Ocorrencia> ocorrencias;
    int linha = 0;
    QString anterior;
    while (!p.texto(linha, 0).trimmed().isEmpty()) {
        // The block: consecutive rows of one code.
        const QString codigo = p.texto(linha, 0).trimmed();
        int fim = linha;
        // With codes A, A, B in rows 0 to 2, the first block runs from 0 to 1 and n is 2; the next
        // block starts at row 2. Both loops stop after the last row because texto is expected to
        // give a blank there, which differs from codigo.
        while (p.texto(fim + 1, 0).trimmed() == codigo)
            ++fim;
        const int n = fim - linha + 1;
        r.lidos += n;
        for (int i = 0; i < n; ++i)
            ipPasso(progresso);
        const int produto = platform::db::scalarOr<int>(tr, QStringLiteral("select first 1 id_produto from cad_produto"
                                                                           " where cd_produto = :c"),
                                                        {{QStringLiteral("c"), codigo}}, 0);
        if (produto <= 0) {
            // The 0 means no sheet row is recorded; the log then shows the position in its own
            // list. The block was already added to lidos but not to inseridos, and that difference
            // leads mensagem to announce missing products.
            ocorrencias.push_back({0, codigo, QStringLiteral("Faltou Informação"), QStringLiteral("Produtos Não Encontrados"), {}});
            linha = fim + 1;
            continue;
        }
        // The product's prices are replaced as one unit: a row that cannot
        // be saved leaves the former prices.
        try {
            // Covers the delete and all the inserts of the block. It lives inside the try, so on
            // an error it is left without release before the handler runs, and the loop goes on
            // with the next product.
            platform::db::Savepoint unidade(tr);
            platform::db::exec(tr, QStringLiteral("delete from cad_produto_preco_qtd where id_produto = :p"),
                               {{QStringLiteral("p"), produto}});
            for (int l = linha; l <= fim; ++l) {
                // A blank cell becomes null, while text that is no number throws and abandons the
                // whole block rather than saving part of it. The message names the column by its
                // Excel letter: column 2 is shown as C.
                auto numero = [&p, l](int coluna) -> QVariant {
                    if (p.texto(l, coluna).trimmed().isEmpty())
                        return QVariant();
                    const auto v = p.decimal(l, coluna);
                    if (!v)
                        throw platform::db::DatabaseError(
                            QStringLiteral("o valor \"%1\" da coluna %2 não é um número").arg(p.texto(l, coluna), QChar('A' + coluna)));
                    return platform::db::dec(*v);
                };
                const QVariant markup = numero(4);
                const QString loja = p.texto(l, 5).trimmed();
                platform::db::exec(tr,
                                   QStringLiteral("insert into cad_produto_preco_qtd (id_produto_preco_qtd, id_produto, qt_minima,"
                                                  " pc_venda, po_desconto, vl_markup, st_loja_virtual) values (:id, :p, :q, :pc, :d, :m, :s)"),
                                   {{QStringLiteral("id"), platform::db::nextKey(tr, QStringLiteral("GEN_CAD_PRODUTO_PRECO_QTD_ID"))},
                                    {QStringLiteral("p"), produto},
                                    {QStringLiteral("q"), numero(1)},
                                    {QStringLiteral("pc"), numero(2)},
                                    {QStringLiteral("d"), numero(3)},
                                    {QStringLiteral("m"), markup.isValid() ? QVariant(markup.value<Decimal>().toDouble()) : QVariant()},
                                    {QStringLiteral("s"), loja.isEmpty() ? QVariant() : QVariant(loja.left(1))}});
            }
            // Released before the commit, and the rows are counted after it, so inseridos covers
            // blocks that were really saved.
            unidade.release();
            tr.commitWork();
            r.inseridos += n;
        } catch (const std::exception& e) {
            // Since reading starts at row 0 and leaves no gaps, lidos equals the Excel number of
            // the block's last row: if a block in rows 2 to 3, counted from 0, fails, lidos is 4.
            ocorrencias.push_back({r.lidos, codigo, QStringLiteral("Faltou Informação"),
                                   QStringLiteral("Erro ao Salvar registro: ") + QString::fromUtf8(e.what()),
                                   QStringLiteral("Erro ao importar")});
        }
        anterior = codigo;
        linha = fim + 1;
    }
    // The workbook is created when there is something to report; otherwise r.log stays as it was
    // initialised.
    if (!ocorrencias.empty()) {
        const QString pasta = platform::joinPath(platform::programFolder(), QStringLiteral("Excel"));
        QDir().mkpath(pasta);
        r.log = platform::joinPath(pasta, QStringLiteral("Produtos Não Encontrados.xlsx"));
        try {
            wb::Writer w(r.log);
            wb::Sheet& s = w.addSheet(QStringLiteral("Produtos"));
            wb::CellFormat negrito;
            negrito.bold = true;
            int c = 0;
            for (const char* t : {"Linha", "Código", "Tipo de Ocorrência", "Descrição"})
                s.writeText(0, c++, QString::fromUtf8(t), negrito);
            int l = 1;
            for (const Ocorrencia& o : ocorrencias) {
                // Failures to save show their row in the imported sheet; unknown products, stored
                // with 0, show their sequence in this log.
                s.writeNumber(l, 0, o.linha > 0 ? o.linha : l);
                s.writeText(l, 1, o.codigo);
                s.writeText(l, 2, o.tipo);
                s.writeText(l, 3, o.descricao);
                s.writeText(l, 4, o.erro);
                ++l;
            }
            s.fitColumns();
            w.close();
        } catch (const wb::WorkbookError&) {
            platform::ui::refuse(QStringLiteral("O sistema não conseguiu criar o Arquivo de Log no Formato Excel.\n"
                                                "Verifique se existe o programa Excel instalado nesta maquina."));
        }
    }
    return r;
}

}  // namespace products
