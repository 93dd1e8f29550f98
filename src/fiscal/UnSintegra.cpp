/*
 * Builds the Sintegra text file of one company and period in memory and writes it to disk only
 * once it is complete. The formatting functions turn each value into a fixed-width field, the
 * record writers join fields into lines, and the in-memory file takes each line after checking its
 * length and counts it by type. A run reads the company, takes a lock, prepares the documents and
 * criticises them; a critique ends it with a report instead of the file. Otherwise the writers run
 * in a fixed order over one shared GeracaoSintegra, and the closing record is written last because
 * it is built from the counts.
 */
#include "fiscal/UnSintegra.h"

#include "fiscal/UnSintegraConsumidorTransporte.h"
#include "fiscal/UnSintegraECF.h"
#include "fiscal/UnSintegraEstoque.h"
#include "fiscal/UnSintegraNotas.h"
#include "fiscal/UnSintegraPreparacao.h"
#include "platform/core/Latin1.h"
#include "platform/core/Paths.h"
#include "platform/db/Error.h"
#include "platform/db/Sql.h"
#include "shared/UnCampoFixo.h"
#include "shared/UnValidaDocumento.h"
#include "shell/UnConfiguracaoBanco.h"

#include <QCoreApplication>
#include <QDir>
#include <QMap>
#include <QSaveFile>
#include <QSettings>

namespace fiscal::sintegra {

using platform::Decimal;
using platform::db::Rows;
using platform::db::Transaction;

// Puts a blank where each bracket, dot, comma or hyphen stood, so the length stays the same and
// the words on both sides stay apart: "A.B" becomes "A B". RemovePontuacao closes the gap instead.
QString RetiraPontuacao(const QString& texto)
{
    QString s = texto;
    for (QChar& c : s)
        if (c == QLatin1Char('(') || c == QLatin1Char(')') || c == QLatin1Char('.') || c == QLatin1Char(',') || c == QLatin1Char('-'))
            c = QLatin1Char(' ');
    return s;
}

// Drops the same five characters without leaving a blank, which suits codes such as the CNPJ and
// the IE: "12.345-6" becomes "123456". Slashes are not among them and stay in the text.
QString RemovePontuacao(const QString& texto)
{
    QString s;
    s.reserve(texto.size());
    for (QChar c : texto)
        if (!(c == QLatin1Char('(') || c == QLatin1Char(')') || c == QLatin1Char('.') || c == QLatin1Char(',') || c == QLatin1Char('-')))
            s += c;
    return s;
}

// Filters the text through ApenasDigitos before filling with zeros on the left, so a masked value
// can be passed as it is: "12-34" in 6 positions gives "001234".
QString FormataNumerico(const QString& texto, int tamanho) { return CompletaZerosEsquerda(ApenasDigitos(texto), tamanho); }

// The sign is dropped, not refused: -5 and 5 give the same field. Amounts that must not lose a
// sign go through FormataValor.
QString FormataNumerico(qint64 numero, int tamanho) { return FormataNumerico(QString::number(numero < 0 ? -numero : numero), tamanho); }

// The steps depend on their order: punctuation and control characters become blanks first, the
// trim then removes those left at the ends, and the padding comes last so that the width is
// counted on the final text.
QString FormataAlfanumerico(const QString& texto, int tamanho)
{
    QString s = RemoveAcentos(RetiraPontuacao(texto));
    // Line breaks and other control characters would break the line.
    for (QChar& c : s)
        if (c.unicode() < 32 || c.unicode() == 127)
            c = QLatin1Char(' ');
    return CompletaEspacosDireitaTexto(platform::plainLatin1(shared::trimBlanksAndControls(s)), tamanho);
}

// Writes an amount without a decimal separator, the last `casas` digits being the decimals. With 2
// decimals and 13 positions, 12.345 rounds to 12.35, becomes 1235 and is written as 0000000001235.
// A negative or too wide amount throws, naming the record type in `registro`, because cutting it
// would put a wrong figure in the file.
QString FormataValor(const Decimal& valor, int casas, int tamanho, const QString& registro)
{
    // The sign and the width are tested on the rounded amount, since rounding can add a digit:
    // 99.995 with 2 decimals becomes 100.00 and needs five positions, not four.
    const Decimal arredondado = valor.rounded(casas, Decimal::Rounding::HalfUp);
    if (arredondado.isNegative())
        throw ErroSintegra(QStringLiteral("O registro tipo %1 não aceita o valor negativo %2.")
                               .arg(registro, arredondado.toBrazilian(casas, false))
                               .toStdString());
    const QString digitos = QString::number(arredondado.toScaled(-casas));
    if (digitos.size() > tamanho)
        throw ErroSintegra(QStringLiteral("O valor %1 não cabe nas %2 posições do registro tipo %3.")
                               .arg(arredondado.toBrazilian(casas, false))
                               .arg(tamanho)
                               .arg(registro)
                               .toStdString());
    return CompletaZerosEsquerda(digitos, tamanho);
}

// An invalid or null date still fills its eight positions, with zeros, so the fields after it keep
// their columns.
QString FormataData(const QDate& data)
{
    return data.isValid() ? data.toString(QStringLiteral("yyyyMMdd")) : QString(8, QLatin1Char('0'));
}

void ProcessaEventosSintegra()
{
    // Called per row: the window system is served every 256 rows.
    static unsigned linhas = 0;
    // The counter is shared by all callers, so the 256 rows may be spread over several queries.
    // Without an application object the test stops at its first half and nothing is counted or
    // served.
    if (QCoreApplication::instance() && (++linhas % 256) == 0)
        QCoreApplication::processEvents();
}

// A negative size gives an empty text, so a caller may pass the difference between two widths
// without testing it.
QString Brancos(int tamanho) { return QString(std::max(0, tamanho), QLatin1Char(' ')); }

void ArquivoSintegra::grava(const QString& linha)
{
    // The length is tested before any counter moves, so a refused line leaves the counts and the
    // content as they were. The message takes the type from the first two characters of the
    // refused line.
    if (linha.size() != kTamanhoLinha)
        throw ErroSintegra(QStringLiteral("Uma linha do registro tipo %1 tem %2 posições em vez de %3.")
                               .arg(linha.left(2))
                               .arg(linha.size())
                               .arg(kTamanhoLinha)
                               .toStdString());
    // Counting goes by the first two characters and not by the writer's family: lines beginning
    // with "61" share one count, whichever writer handed them over. `tipos_` keeps the order in
    // which the types first appeared, and record 90 lists them in that order.
    const QString tipo = linha.left(2);
    if (!contagem_.contains(tipo))
        tipos_ << tipo;
    ++contagem_[tipo];
    ++total_;
    QByteArray bytes = platform::toLatin1(linha);
    bytes.append("\r\n", 2);
    conteudo_ += bytes;
}

// The names here are a contract with the SQL: a query run with these parameters refers to
// :empresa, :ini and :fim.
platform::db::Params ParametrosPeriodo(const GeracaoSintegra& g)
{
    return {{QStringLiteral("empresa"), g.idEmpresa}, {QStringLiteral("ini"), g.dtInicial}, {QStringLiteral("fim"), g.dtFinal}};
}

// The fragment begins with " and", so it has to follow an existing condition, in a query that
// gives the operation nature table the alias tno. Without the option it is empty and the query is
// left unfiltered.
QString CondicaoVenda(const GeracaoSintegra& g)
{
    return g.apenasDocumentosVenda ? QStringLiteral(" and tno.st_estat_venda = 'S'") : QString();
}

namespace {

// The table is a static inside the function, so it is filled at the first call and is ready even
// for a registration made during program start-up. The reference is to the one shared table: a
// change made through it holds for later runs in the process. The keys are the codes listed by
// ordemFamiliasSintegra.
QMap<QString, FamiliaSintegra>& escritores()
{
    static QMap<QString, FamiliaSintegra> mapa{
        {QStringLiteral("50"), GravaRegistro50},   {QStringLiteral("51"), GravaRegistro51},
        {QStringLiteral("53"), GravaRegistro53},   {QStringLiteral("54"), GravaRegistro54Itens},
        {QStringLiteral("60"), GravaRegistros60},  {QStringLiteral("61"), GravaRegistro61},
        {QStringLiteral("61R"), GravaRegistro61R}, {QStringLiteral("70"), GravaRegistro70},
        {QStringLiteral("71"), GravaRegistro71},   {QStringLiteral("74"), GravaRegistro74},
        {QStringLiteral("75"), GravaRegistro75},
    };
    return mapa;
}


// Makes the company code fit to be part of a file name: separators, colons and control characters
// become "_", and ".." becomes "__", so the result cannot name another folder. For example, "01/2"
// gives "01_2".
QString codigoArquivo(const QString& codigoEmpresa)
{
    QString codigo = codigoEmpresa.trimmed();
    for (QChar& c : codigo)
        if (c == QLatin1Char('/') || c == QLatin1Char('\\') || c == QLatin1Char(':') || c.category() == QChar::Other_Control)
            c = QLatin1Char('_');
    codigo.replace(QStringLiteral(".."), QStringLiteral("__"));
    return codigo;
}

// The fields of the line as a text: the writers hand their fields in order.
QString junta(const QStringList& campos) { return campos.join(QString()); }

}  // namespace

// This list, not the writers' table, decides which families run and in what order. The table is a
// QMap sorted by key and is only looked up by code. A new family needs an entry in both.
const QStringList& ordemFamiliasSintegra()
{
    static const QStringList ordem{QStringLiteral("50"), QStringLiteral("51"), QStringLiteral("53"),  QStringLiteral("54"),
                                   QStringLiteral("60"), QStringLiteral("61"), QStringLiteral("61R"), QStringLiteral("70"),
                                   QStringLiteral("71"), QStringLiteral("74"), QStringLiteral("75")};
    return ordem;
}

// Replaces the writer already held under that code, if there is one. A code absent from
// ordemFamiliasSintegra is stored but not called by the generation.
void registraFamiliaSintegra(const QString& familia, FamiliaSintegra escritor) { escritores().insert(familia, std::move(escritor)); }
// Removing a family does not make the run skip it: if the code is still in the order list, the
// generation stops there with an error.
void removeFamiliaSintegra(const QString& familia) { escritores().remove(familia); }

void GravaRegistro10(GeracaoSintegra& g)
{
    // The widths add up to one line: 2+14+14+35+30+2+10+8+8 and three single positions make 126.
    // Changing one width means changing another, or grava refuses the line. A `finalidade` other
    // than "2" is written as "1".
    g.arquivo.grava(junta({QStringLiteral("10"), FormataNumerico(RemovePontuacao(g.sCnpj), 14),
                           FormataAlfanumerico(RemovePontuacao(g.sInscricao), 14), FormataAlfanumerico(g.sNome, 35),
                           FormataAlfanumerico(g.sCidade, 30), FormataAlfanumerico(g.sEstado, 2), FormataNumerico(g.sFax, 10),
                           FormataData(g.dtInicial), FormataData(g.dtFinal), QStringLiteral("3"), QStringLiteral("3"),
                           g.finalidade == QLatin1String("2") ? QStringLiteral("2") : QStringLiteral("1")}));
}

void GravaRegistro11(GeracaoSintegra& g)
{
    // The widths again add up to 126: 2+34+5+22+15+8+28+12. The responsible person's name and
    // telephone were required before the run began, while the address parts may be blank.
    g.arquivo.grava(junta({QStringLiteral("11"), FormataAlfanumerico(g.sLogradouro, 34), FormataNumerico(g.sNumero, 5),
                           FormataAlfanumerico(g.sComplemento, 22), FormataAlfanumerico(g.sBairro, 15), FormataNumerico(g.sCep, 8),
                           FormataAlfanumerico(g.sResponsavel, 28), FormataNumerico(g.sFoneResponsavel, 12)}));
}

// Writes the closing totals: one pair of type and line count per record type, then the pair "99"
// with the total. It must run after the other writers, since a line added later would be missing
// from these figures.
void GravaRegistro90(GeracaoSintegra& g)
{
    QStringList pares;
    // Types 10 and 11 get no pair of their own, but their lines are still part of the total under
    // "99".
    for (const QString& tipo : g.arquivo.tipos())
        if (tipo != QLatin1String("10") && tipo != QLatin1String("11") && tipo != QLatin1String("90"))
            pares << tipo + FormataNumerico(g.arquivo.linhas(tipo), 8);
    constexpr int kParesPorLinha = 9;
    // Rounds up to whole lines, the extra 1 being the "99" pair that is not in the list yet. With
    // 8 types there are 9 pairs and (8+1+8)/9 = 1 line; with 9 types there are 10 pairs and 2
    // lines.
    const int linhas90 = int((pares.size() + 1 + kParesPorLinha - 1) / kParesPorLinha);
    // The record 90 lines count towards the total but are not written yet, so their number is
    // added beforehand. The total must therefore be taken before the loop below calls grava.
    pares << QStringLiteral("99") + FormataNumerico(g.arquivo.totalLinhas() + linhas90, 8);
    const QString cabecalho =
        QStringLiteral("90") + FormataNumerico(RemovePontuacao(g.sCnpj), 14) + FormataAlfanumerico(RemovePontuacao(g.sInscricao), 14);
    for (int i = 0; i < linhas90; ++i) {
        QString linha = cabecalho + pares.mid(i * kParesPorLinha, kParesPorLinha).join(QString());
        // The header takes 30 positions and nine pairs of 10 take 90, which leaves 5 blanks before
        // the last position. That position holds the number of record 90 lines as one digit; a
        // two-digit number would make the line too long for grava.
        linha += Brancos(kTamanhoLinha - 1 - linha.size());
        g.arquivo.grava(linha + QString::number(linhas90));
    }
}

// The name holds only the month and year of the initial date. Two periods that begin in the same
// month share one name, and the later run replaces the earlier file.
QString NomeArquivoSintegra(const QString& codigoEmpresa, const QDate& dtInicial)
{
    return QStringLiteral("SINTEGRA-") + codigoArquivo(codigoEmpresa) + QLatin1Char('-') + dtInicial.toString(QStringLiteral("MM-yyyy"))
           + QStringLiteral(".txt");
}

// Built from the same code and month as the file's name, so that a later run without problems
// finds the old critique and removes it.
QString NomeArquivoCriticas(const QString& codigoEmpresa, const QDate& dtInicial)
{
    return QStringLiteral("SINTEGRA-") + codigoArquivo(codigoEmpresa) + QLatin1Char('-') + dtInicial.toString(QStringLiteral("MM-yyyy"))
           + QStringLiteral("-Criticas.txt");
}

// An empty argument means the program's own ini file. The folder comes from the key Pasta of the
// section Sintegra; when it is blank the program folder is used. A relative path is resolved
// against the program folder, so the result does not depend on the current directory.
QString PastaSintegra(const QString& arquivoIni)
{
    QSettings ini(arquivoIni.isEmpty() ? ArquivoIniPrograma() : arquivoIni, QSettings::IniFormat);
    const QString pasta = ini.value(QStringLiteral("Sintegra/Pasta")).toString().trimmed();
    if (pasta.isEmpty())
        return platform::programFolder();
    return QDir::isAbsolutePath(pasta) ? QDir::cleanPath(pasta) : QDir::cleanPath(platform::joinPath(platform::programFolder(), pasta));
}

namespace {

// The documents of the file: issued, of the company and period, taken by
// the preparation.
const char* const documentosDoArquivo =
    " nf.id_empresa = :empresa and nf.dt_sintegra between :ini and :fim and nf.st_gerar_sintegra = 'S' and nf.id_st_nf in (3, 5)";

// Lays out one problem as text: what is wrong, what to do, a column heading and one line per
// document. The widths 12, 7 and 10 are repeated in heading and rows and must change together.
// value() gives an empty text for a missing column, so a shorter row is accepted.
QStringList secaoCritica(const QString& problema, const QString& acao, const std::vector<QStringList>& documentos)
{
    QStringList linhas{QStringLiteral("Problema: ") + problema, QStringLiteral("Ação necessária: ") + acao, QString(),
                       CompletaEspacosDireitaTexto(QStringLiteral("Emissão"), 12) + CompletaEspacosDireitaTexto(QStringLiteral("Série"), 7)
                           + CompletaEspacosDireitaTexto(QStringLiteral("Documento"), 10),
                       QString(30, QLatin1Char('-'))};
    for (const QStringList& d : documentos)
        linhas << (CompletaEspacosDireitaTexto(d.value(0), 12) + CompletaEspacosDireitaTexto(d.value(1), 7)
                   + CompletaEspacosDireitaTexto(d.value(2), 10) + d.value(3))
                      .trimmed();
    return linhas;
}

// The query must return four columns in this order: date, series, number and a remark, which may
// be empty. It is run with the parameters of ParametrosPeriodo. The values are copied into texts,
// so the list outlives the cursor.
std::vector<QStringList> documentosCriticados(GeracaoSintegra& g, const QString& sql)
{
    std::vector<QStringList> docs;
    for (Rows r = platform::db::open(*g.tr, sql, ParametrosPeriodo(g)); !r.eof(); r.next()) {
        ProcessaEventosSintegra();
        docs.push_back({r[0].asDate().toString(QStringLiteral("dd.MM.yyyy")), r[1].asString().trimmed(), r[2].asString().trimmed(),
                        r[3].asString().trimmed()});
    }
    return docs;
}

}  // namespace

// Runs three checks and returns the report's lines: documents without a city, negative amounts,
// and parties with wrong check digits. An empty list is the signal that the file may be generated,
// so nothing may be added to it unless a problem was found.
QStringList CriticaDocumentos(GeracaoSintegra& g)
{
    QStringList linhas;
    const auto semCidade = documentosCriticados(
        g, QStringLiteral("select nf.dt_emissao, nf.ds_serie_nf, nf.nr_nota_fiscal, '' from mov_nf_comercio nf where")
               + QLatin1String(documentosDoArquivo)
               + QStringLiteral(" and nf.id_cidade is null and nf.id_modelo_doc_fiscal in (1, 6, 21, 22, 55)"
                                " order by nf.dt_emissao, nf.ds_serie_nf, nf.nr_nota_fiscal"));
    if (!semCidade.empty())
        linhas << secaoCritica(QStringLiteral("Documentos sem a informação da cidade de faturamento."),
                               QStringLiteral("Editar e Recalcular estes documentos pela rotina de Operações Comerciais."), semCidade);

    // Amounts the file carries: the layout has no room for a sign.
    auto negativo = [](const char* coluna) { return QStringLiteral(" or %1 < 0").arg(QLatin1String(coluna)); };
    // The chain starts with a plain condition so that each column added can begin with " or". The
    // query puts the whole chain in parentheses; otherwise the first "or" would escape the link
    // between item and document. A null amount is not below zero in SQL and is not reported.
    QString itens = QStringLiteral("i.qt_produto < 0");
    for (const char* c : {"i.vl_total", "i.vl_total_ajustado", "i.vl_base_total_icms", "i.vl_icms", "i.vl_base_isento_icms",
                          "i.vl_base_outras_icms", "i.vl_ipi", "i.vl_base_isento_ipi", "i.vl_base_outras_ipi", "i.vl_base_icms_subst",
                          "i.vl_icms_subst", "i.vl_frete_ajustado", "i.vl_seguro_ajustado", "i.vl_outras_ajustado"})
        itens += negativo(c);
    // Notes and transport documents are joined in one list, so the sort goes by column position.
    // The transport part has its own company and period conditions, because the shared document
    // condition refers to the notes table only.
    const auto negativos = documentosCriticados(
        g, QStringLiteral("select nf.dt_emissao, nf.ds_serie_nf, nf.nr_nota_fiscal, 'Nota fiscal' from mov_nf_comercio nf where")
               + QLatin1String(documentosDoArquivo)
               + QStringLiteral(" and (nf.vl_desconto < 0 or nf.vl_produtos < 0 or nf.vl_total_nf < 0"
                                " or exists (select 1 from mov_nf_comercio_item i where i.id_nf_comercio = nf.id_nf_comercio and (")
               + itens
               + QStringLiteral("))) union all"
                                " select mt.dt_aquisicao_prestacao, mt.ds_serie_ct, mt.no_ct, 'Conhecimento de transporte'"
                                " from mov_c_transporte mt where mt.id_empresa = :empresa"
                                " and mt.dt_aquisicao_prestacao between :ini and :fim"
                                " and (mt.vl_servico < 0 or mt.vl_bc_icms < 0 or mt.vl_icms < 0)"
                                " order by 1, 2, 3"));
    if (!negativos.empty()) {
        if (!linhas.isEmpty())
            linhas << QString();
        linhas << secaoCritica(QStringLiteral("Documentos com valor negativo, que o arquivo não aceita."),
                               QStringLiteral("Corrigir os valores destes documentos pela rotina de Operações Comerciais."), negativos);
    }
    // Records 50, 54 and 70 carry the party's CNPJ (or CPF): its check
    // digits must hold.
    std::vector<QStringList> documentosErrados;
    // Reads one row per document, not per person, so a person with a wrong number is listed once
    // for each of their documents.
    for (Rows r = platform::db::open(*g.tr,
                                     QStringLiteral("select nf.dt_emissao, nf.ds_serie_nf, nf.nr_nota_fiscal, p.cd_pessoa, p.no_cnpj_cpf"
                                                    " from mov_nf_comercio nf join cad_pessoa p on p.id_pessoa = nf.id_destinatario_remetente"
                                                    " where")
                                         + QLatin1String(documentosDoArquivo)
                                         + QStringLiteral(" order by nf.dt_emissao, nf.ds_serie_nf, nf.nr_nota_fiscal"),
                                     ParametrosPeriodo(g));
         !r.eof(); r.next()) {
        const QString documento = ApenasDigitos(r[4].asString());
        // An empty number is passed over, not reported. Fourteen characters are checked as a CNPJ
        // and any other length as a CPF, so a number with a digit missing is expected to fail the
        // CPF check and reach the report.
        if (documento.isEmpty() || (documento.size() == 14 ? ValidaCNPJAlfanumerico(documento) : ValidaCPF(documento)))
            continue;
        documentosErrados.push_back({r[0].asDate().toString(QStringLiteral("dd.MM.yyyy")), r[1].asString().trimmed(), r[2].asString().trimmed(),
                                     QStringLiteral("Pessoa %1, CNPJ/CPF %2").arg(r[3].asString().trimmed(), r[4].asString().trimmed())});
    }
    if (!documentosErrados.empty()) {
        if (!linhas.isEmpty())
            linhas << QString();
        linhas << secaoCritica(QStringLiteral("Documentos de pessoas cujo CNPJ/CPF tem os dígitos verificadores errados."),
                               QStringLiteral("Corrigir o CNPJ/CPF destas pessoas pelo cadastro de pessoas."), documentosErrados);
    }
    // The title goes in last and only above existing lines, because a title alone would make the
    // caller see a problem.
    if (!linhas.isEmpty())
        linhas.prepend(QStringLiteral("RELATÓRIO DE CRÍTICAS PARA GERAÇÃO DO ARQUIVO SINTEGRA"));
    return linhas;
}

std::vector<std::pair<int, QString>> EmpresasSintegra(Transaction& tr)
{
    std::vector<std::pair<int, QString>> empresas;
    for (Rows r = platform::db::open(
             tr, QStringLiteral("select id_pessoa, nm_pesquisa from cad_pessoa where ct_empresa = 'S' order by nm_pesquisa"));
         !r.eof(); r.next())
        empresas.emplace_back(r[0].asInteger(), r[1].asString());
    return empresas;
}

// Returns the id and internal code of the natures whose CFOP lies from 5101 to 5123, both ends
// included, and that have a fiscal document model and one of the three stock movement types.
std::vector<std::pair<int, QString>> NaturezasVendaSintegra(Transaction& tr)
{
    std::vector<std::pair<int, QString>> tipos;
    for (Rows r = platform::db::open(tr, QStringLiteral("select id_nat_operacao, cd_interno from tab_nat_operacao"
                                                         " where id_tp_mov_estoque in (2, 4, 6) and id_modelo_doc_fiscal is not null"
                                                         " and cd_cfop between '5101' and '5123' order by cd_interno"));
         !r.eof(); r.next())
        tipos.emplace_back(r[0].asInteger(), r[1].asString().trimmed());
    return tipos;
}

namespace {

// Fills the company's fields in `g` for records 10, 11 and 90 and for the checks made before the
// run. Only a missing company throws; a missing address or fax is accepted.
void leEmpresa(GeracaoSintegra& g)
{
    Rows r = platform::db::open(*g.tr,
                                QStringLiteral("select cd_pessoa, no_cnpj_cpf, no_ie_rg, nm_pessoa, ct_tributacao_ipi, nm_pessoa_sintegra,"
                                               " ds_fone_sintegra from cad_pessoa where id_pessoa = :empresa"),
                                {{QStringLiteral("empresa"), g.idEmpresa}});
    if (r.eof())
        throw ErroSintegra(QStringLiteral("A empresa escolhida não foi encontrada.").toStdString());
    g.sCodigoEmpresa = r[0].asString().trimmed();
    g.sCnpj = r[1].asString();
    g.sInscricao = r[2].asString();
    g.sNome = r[3].asString();
    g.sContribuinteIPI = r[4].asString().trimmed();
    g.sResponsavel = r[5].asString().trimmed();
    g.sFoneResponsavel = ApenasDigitos(r[6].asString());

    // Takes the billing address with the lowest id, so repeated runs choose the same one when
    // several are marked. With no such address the fields in `g` keep the values they had.
    Rows e = platform::db::open(*g.tr,
                                QStringLiteral("select first 1 e.nm_logradouro, e.ds_numero, e.ds_complemento, e.nm_bairro, e.no_cep,"
                                               " c.nm_cidade, c.sg_estado from cad_end_pessoa e join tab_cidade c on c.id_cidade = e.id_cidade"
                                               " where e.id_pessoa = :empresa and e.st_fatura = 'S' order by e.id_end_pessoa"),
                                {{QStringLiteral("empresa"), g.idEmpresa}});
    if (!e.eof()) {
        g.sLogradouro = e[0].asString();
        g.sNumero = e[1].asString();
        g.sComplemento = e[2].asString();
        g.sBairro = e[3].asString();
        g.sCep = e[4].asString();
        g.sCidade = e[5].asString();
        g.sEstado = e[6].asString().trimmed();
    }
    // Without a main fax the default is an empty text, which FormataNumerico then fills up to the
    // field's width.
    g.sFax = ApenasDigitos(platform::db::scalarOr<QString>(
        *g.tr,
        QStringLiteral("select first 1 no_fone from cad_contato_pessoa where id_pessoa = :empresa and st_fax_principal = 'S'"
                       " order by id_contato_pessoa"),
        {{QStringLiteral("empresa"), g.idEmpresa}}, QString()));
}

// QSaveFile writes to a temporary file and puts it in place only at commit. If opening, writing or
// committing fails, a file that already had this name stays as it was.
void gravaTexto(const QString& nome, const QByteArray& conteudo)
{
    QSaveFile arquivo(nome);
    if (!arquivo.open(QIODevice::WriteOnly) || arquivo.write(conteudo) != conteudo.size() || !arquivo.commit())
        throw ErroSintegra((QStringLiteral("Não foi possível gravar o arquivo ") + QDir::toNativeSeparators(nome) + QStringLiteral(": ")
                            + arquivo.errorString())
                               .toStdString());
}

// Takes the run's lock row for the company and period, on a transaction of
// its own that does not wait: another workstation's run of the same company
// and period holding it is said at once. Held until the run ends.
void tomaTravaSintegra(Transaction& trava, const GeracaoSintegra& g)
{
    try {
        // The row's key is made of the company and both dates, so only a run with exactly the same
        // period collides; a different period of the same company has a key of its own. The row is
        // created the first time and updated after that.
        platform::db::exec(trava,
                           QStringLiteral("update or insert into SIS_TRAVA_SINTEGRA (NM_TRAVA, DH_INICIO) values (:nome, current_timestamp)"
                                          " matching (NM_TRAVA)"),
                           {{QStringLiteral("nome"), QStringLiteral("SINTEGRA %1 %2 %3")
                                                         .arg(g.idEmpresa)
                                                         .arg(g.dtInicial.toString(Qt::ISODate), g.dtFinal.toString(Qt::ISODate))}});
    } catch (const platform::db::DatabaseError& e) {
        // These three conflicts can each mean that another run holds the row: it is locked, was
        // changed meanwhile, or is being inserted for the first time on both sides. Other database
        // errors go on unchanged, so a real failure is not reported as a busy station.
        if (!e.isLockConflict() && !e.isUpdateConflict() && !e.isUniqueViolation())
            throw;
        throw ErroSintegra(QStringLiteral("O arquivo Sintegra desta empresa e período já está sendo gerado em outra estação. Aguarde o "
                                          "fim dessa geração e tente novamente.")
                               .toStdString());
    }
}

}  // namespace

// Needs an open transaction in `g.tr` and a positive company id. The result holds either the
// critique's path with its problems or the path of the finished file. Other failures throw, mostly
// as ErroSintegra with a message for the user.
ResultadoSintegra GeraArquivoSintegra(GeracaoSintegra& g)
{
    if (!g.tr)
        throw std::logic_error("GeraArquivoSintegra sem transação");
    if (g.idEmpresa <= 0)
        throw ErroSintegra(QStringLiteral("Nossa Zodurad não informada !").toStdString());
    // Comes first because the checks below test the fields it fills. They are made before the lock
    // and the preparation, so a refusal here has changed nothing.
    leEmpresa(g);
    if (g.sResponsavel.isEmpty() || g.sFoneResponsavel.isEmpty())
        throw ErroSintegra(
            QStringLiteral("Arquivo não gerado. Informe o nome e telefone da pessoa responsável pelo Sintegra da nossa empresa: "
                           "no cadastro de Pessoas, na ficha da empresa, botão \"Informações para EFD\", aba \"6. Sintegra\" "
                           "(o mesmo botão \"EFD...\" das telas do SPED Fiscal e da EFD Contribuições).").toStdString());
    // Record 10 identifies the company by its CNPJ and its IE.
    if (!ValidaCNPJAlfanumerico(ApenasDigitos(g.sCnpj)))
        throw ErroSintegra(QStringLiteral("Arquivo não gerado. Registro 10, empresa %1: o CNPJ '%2' não tem 14 dígitos com os dígitos "
                                          "verificadores certos.")
                               .arg(g.sCodigoEmpresa, g.sCnpj.trimmed())
                               .toStdString());
    if (ApenasDigitos(g.sInscricao).isEmpty())
        throw ErroSintegra(
            QStringLiteral("Arquivo não gerado. Registro 10, empresa %1: falta a inscrição estadual.").arg(g.sCodigoEmpresa).toStdString());

    // A folder given in `g` takes precedence over the configured one. mkpath also creates missing
    // parent folders and succeeds when the folder already exists.
    const QString pasta = g.pasta.isEmpty() ? PastaSintegra() : g.pasta;
    if (!QDir().mkpath(pasta))
        throw ErroSintegra((QStringLiteral("Não pode ser Criado o Diretório ") + QDir::toNativeSeparators(pasta)).toStdString());

    // Reports the step and then serves the window system, so other event handlers can run in the
    // middle of the generation. Such a handler must not change `g` or its transaction.
    auto avanca = [&g](int passo) {
        if (g.progresso)
            g.progresso(passo);
        if (QCoreApplication::instance())
            QCoreApplication::processEvents();
    };
    // The lock row is not committed: this transaction ends in a rollback when the function is
    // left, by return or by exception, and that frees the row. Not waiting for locks has to be set
    // before the statement that takes the row.
    Transaction trava(g.tr->database(), Transaction::EndAction::Rollback);
    trava.setWaitForLocks(false);
    tomaTravaSintegra(trava, g);

    // The preparation is one unit of work, committed before the file's reads.
    avanca(3);
    // Has to precede the critique, whose queries select documents by st_gerar_sintegra and
    // dt_sintegra.
    PreparaDocumentos(g);
    avanca(6);

    ResultadoSintegra resultado;
    const QString nomeCriticas = QDir(pasta).filePath(NomeArquivoCriticas(g.sCodigoEmpresa, g.dtInicial));
    resultado.problemas = CriticaDocumentos(g);
    // With problems the run ends normally, not by exception, and writes only the report. A
    // Sintegra file of the same month from an earlier run is left untouched.
    if (!resultado.problemas.isEmpty()) {
        QByteArray texto;
        for (const QString& l : resultado.problemas)
            texto += platform::toLatin1(l) + "\r\n";
        gravaTexto(nomeCriticas, texto);
        resultado.criticas = nomeCriticas;
        return resultado;
    }
    // An older critique of the month no longer holds.
    QFile::remove(nomeCriticas);
    avanca(9);

    // Starts from an empty file and no execution id, so a `g` used for a second run does not carry
    // over lines or counts that would distort record 90.
    g.arquivo = ArquivoSintegra();
    g.idExecucao = 0;
    GravaRegistro10(g);
    GravaRegistro11(g);
    avanca(11);
    // A run that stops leaves no rows of its own in the work table.
    struct Limpeza {
        GeracaoSintegra& g;
        // Runs on success as well as on failure. It is declared after `trava`, so it is destroyed
        // first and cleans up while the lock is still held. Exceptions are swallowed because one
        // leaving a destructor, above all during unwinding, would end the program.
        ~Limpeza()
        {
            try {
                LimpaProdutosSintegra(g);
            } catch (...) {
            }
        }
    } limpeza{g};
    int passo = 11;
    for (const QString& familia : ordemFamiliasSintegra()) {
        // The eleven families would take the steps 12 to 22; the cap holds the last three at 20,
        // which keeps 21 for the closing record.
        avanca(std::min(20, ++passo));
        // value() returns an empty function for an unknown code and does not insert one. The run
        // then stops, because a file lacking a family would look complete.
        const FamiliaSintegra escritor = escritores().value(familia);
        if (!escritor)
            throw ErroSintegra(QStringLiteral("O arquivo não foi gerado: ainda não há gravação para o registro tipo %1.").arg(familia).toStdString());
        try {
            escritor(g);
        } catch (const std::exception& e) {
            // Adds the record type to the writer's own message so the user knows where it failed.
            // The text is read as UTF-8, matching the toStdString used to build the messages.
            throw ErroSintegra(QStringLiteral("O arquivo não foi gerado: falha no registro tipo %1: %2")
                                   .arg(familia, QString::fromUtf8(e.what()))
                                   .toStdString());
        }
    }
    GravaRegistro90(g);
    avanca(21);

    resultado.arquivo = QDir(pasta).filePath(NomeArquivoSintegra(g.sCodigoEmpresa, g.dtInicial));
    // This is the first write of the file itself, so a run that fails in one of the writers leaves
    // no partial file behind.
    gravaTexto(resultado.arquivo, g.arquivo.conteudo());
    return resultado;
}

}  // namespace fiscal::sintegra
