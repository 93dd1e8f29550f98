#include "banking/UnImpressaoBoleto.h"
#include "finance/UnFormaPagtoBoleto.h"

#include "platform/core/Abort.h"
#include "platform/core/Messages.h"
#include "platform/core/Paths.h"
#include "platform/db/ShortTransaction.h"
#include "platform/db/Sql.h"
#include "shared/UnCampoFixo.h"
#include "shared/UnEmailSaida.h"
#include "shared/UnShell.h"

#include <QDir>
#include <QFileInfo>

namespace banking {

using platform::db::Database;
using platform::db::Params;
using platform::db::Rows;
using platform::db::Transaction;
using platform::ui::refuse;

namespace {

// Reads on a transaction of their own, so what other workstations
// committed is seen and nothing is held open.
template <typename T>
T ibLe(Database& db, const QString& sql, const Params& params, T padrao)
{
    Transaction tr(&db, Transaction::EndAction::Rollback);
    return platform::db::scalarOr<T>(tr, sql, params, padrao);
}

void ibGrava(Database& db, const QString& sql, const Params& params)
{
    platform::db::inShortTransaction(db, [&](platform::db::Query& q) { return platform::db::exec(*q.transaction(), sql, params); });
}

int ibEnderecosCobranca(Database& db, int idPessoa)
{
    return ibLe<int>(db, QStringLiteral("select count(*) from CAD_END_PESSOA where ID_PESSOA = :p and ST_COBRANCA = 'S'"),
                     {{QStringLiteral("p"), idPessoa}}, 0);
}

int ibContatosCobranca(Database& db, int idPessoa)
{
    return ibLe<int>(db, QStringLiteral("select count(*) from CAD_CONTATO_PESSOA where ID_PESSOA = :p and ST_CONTATO_COBRANCA = 'S'"),
                     {{QStringLiteral("p"), idPessoa}}, 0);
}

// True when a duplicate of the operation is still unprinted and the firm
// requires them printed before the boletos.
bool ibDuplicadoPendente(Database& db, int idNfComercio)
{
    Transaction tr(&db, Transaction::EndAction::Rollback);
    Rows r = platform::db::firstRow(tr,
                                    QStringLiteral("select ID_DOC_DUPLICA1, ID_DOC_DUPLICA2 from MOV_NF_COMERCIO"
                                                   " where ID_NF_COMERCIO = :id"),
                                    {{QStringLiteral("id"), idNfComercio}});
    if (r.eof())
        return false;
    // An empty column is no unprinted duplicate; a zero is.
    const bool zero = (!r[0].isNull() && r[0].asInteger() == 0) || (!r[1].isNull() && r[1].asInteger() == 0);
    if (!zero)
        return false;
    const QString verifica = platform::db::scalarOr<QString>(
        tr, QStringLiteral("select first 1 ST_VERIFICA_IMPRESSAO2 from TAB_PARAMETRO"), {}, QString());
    return verifica.trimmed() == QLatin1String("S");
}

}  // namespace

// --- the page's values -----------------------------------------------------------------

bool TituloRegistro::mascaraCaixa() const { return cdBanco.trimmed() == QLatin1String("104") && nossoNumero.size() != 19; }

QString TituloRegistro::codigoCedenteImpresso() const
{
    if (!mascaraCaixa())
        return codigoCedente;
    // Four digits, a point, three, a point, eight, a hyphen and one; the
    // stored characters fill the digit places in order, blanks the rest.
    static const QString mascara = QStringLiteral("0000.000.00000000-0");
    QString digitos;
    for (const QChar c : codigoCedente)
        if (c.isDigit())
            digitos += c;
    QString r;
    int i = 0;
    for (const QChar m : mascara) {
        if (m == QLatin1Char('0'))
            r += i < digitos.size() ? digitos.at(i++) : QLatin1Char(' ');
        else
            r += m;
    }
    return r;
}

QString TituloRegistro::tituloInstrucoes() const
{
    return mascaraCaixa() ? QStringLiteral("Instruções (texto de responsabilidade do cedente)")
                          : QStringLiteral("Instruções (Texto de Responsabilidade do Cedente)");
}

QByteArray LogoEmpresa(Database& db)
{
    Transaction tr(&db, Transaction::EndAction::Rollback);
    const Rows r = platform::db::firstRow(tr, QStringLiteral("select first 1 LOGO_EMPRESA from TAB_PARAMETRO"), {});
    return r.eof() ? QByteArray() : r[0].asBytes();
}

QString MascaraCnpjCpfTitular(const QString& numero)
{
    const QString n = numero.trimmed();
    if (n.isEmpty())
        return QString();
    auto aplica = [&n](const QString& mascara) {
        // Digits from the right, as a numeric mask fills them.
        QString r;
        int i = int(n.size()) - 1;
        for (int m = int(mascara.size()) - 1; m >= 0; --m) {
            if (mascara.at(m) == QLatin1Char('#'))
                r.prepend(i >= 0 ? n.at(i--) : QLatin1Char(' '));
            else
                r.prepend(mascara.at(m));
        }
        return r.trimmed();
    };
    return n.size() == 11 ? aplica(QStringLiteral("###.###.###-##")) : aplica(QStringLiteral("##.###.###/####-##"));
}

TituloRegistro PreencheTitulo(Database& db, const Boleto& b, bool comCodigoEmpresa)
{
    TituloRegistro t;
    t.idFinanceiro = QString::number(b.idFinanceiro);
    t.focaNossoNumero = b.focaNossoNumero;
    t.noDocCobranca = b.noDocCobranca;
    t.nmPessoa = b.empresaNome;
    if (comCodigoEmpresa)
        t.cdEmpresa = b.empresaCodigo;
    t.endereco = b.enderecoEmpresa();
    t.noCep = b.empresaCep;
    t.cidadeEstado = b.empresaCidadeEstado;
    t.noFone = b.empresaFone;
    t.noFax = b.empresaFax;
    t.nmWebSite = b.empresaSite;
    t.nmEmail = b.empresaEmail;
    t.noCnpjCpf = b.empresaCnpjCpf;
    t.noIeRg = b.empresaIeRg;
    t.nmCliente = b.boletoBranco ? QString() : b.nmCliente;
    t.noCobranca = b.noDocumento;
    t.noDocumento = b.noDocumento;
    t.codigoCedente = b.codigoCedente;
    t.nossoNumero = b.nossoNumero;
    t.carteira = b.conta.sgCarteira.trimmed().isEmpty() ? b.conta.carteira : b.conta.sgCarteira;
    t.dtEmissao = b.dtEmissao;
    t.dtVencimento = b.dtVencimento;
    t.vlPrincipal = b.vlPrincipal;
    t.vlDocumento = b.vlDocumento;
    t.vlDeducoes = b.vlDeducoes;
    t.vlAcrescimos = b.vlAcrescimos;
    t.nmBanco = b.nmBanco;
    t.cdBanco = b.conta.banco;
    t.cdBancoDv = b.cdBancoDv;
    t.nmTitular = b.nmTitular;
    t.enderecoTitular = b.enderecoTitular;
    t.cidadeTitular = b.cidadeTitular;
    t.cepTitular = b.cepTitular;
    t.ufTitular = b.ufTitular;
    t.noCnpjCpfCliente = b.clienteCnpjCpf;
    t.enderecoFaturamento = b.enderecoFaturamento();
    t.cepFat = b.clienteCep;
    t.cidadeEstadoFat = b.clienteCidade;
    t.dsLocalPagto = b.localPagto;
    t.sgEspecie = b.sgEspecie;
    t.cdIde = b.cdIdentificacao;
    t.espDoc = b.conta.modelo == 12 ? QStringLiteral("REAL") : b.especieDoc;
    t.nmContato = b.nmContato;
    t.instrucao1 = b.instrucao1;
    t.instrucao2 = b.instrucao2;
    t.linhaDigitavel = b.linhaDigitavel;
    t.codigoBarra = b.codigoBarras;
    t.usoBanco = b.usoBanco;
    t.recibo = b.recibo;
    t.exibeContato = b.exibeContato;
    t.boletoBranco = b.boletoBranco;
    t.rotuloPagador = b.rotuloPagador;
    t.cnpjTitular = MascaraCnpjCpfTitular(
        ibLe<QString>(db,
                      QStringLiteral("select cp.NO_CNPJ_CPF from MOV_FINANCEIRO f join CAD_CONTA cc on cc.ID_CONTA = f.ID_CONTA"
                                     " left join CAD_PESSOA cp on cp.ID_PESSOA = cc.ID_TITULAR where f.ID_FINANCEIRO = :id"),
                      {{QStringLiteral("id"), b.idFinanceiro}}, QString()));
    return t;
}

// --- checks -----------------------------------------------------------------------------

QString MensagemContaBoleto(int codigo)
{
    switch (codigo) {
    case 1: return QStringLiteral("Informe o Código do Banco na Tabela de Contas Correntes, aba \"1.Dados Gerais\"");
    case 2: return QStringLiteral("Informe o Dígito Verificador do Banco na Tabela de Contas Correntes, aba \"1.Dados Gerais\"");
    case 3: return QStringLiteral("Informe o Código da Agência na Tabela de Contas Correntes, aba \"1.Dados Gerais\"");
    case 4: return QStringLiteral("Informe o Dígito Verificador da Agência na Tabela de Contas Correntes, aba \"1.Dados Gerais\"");
    case 5: return QStringLiteral("Informe o Nº da Conta Corrente na Tabela de Contas Correntes, aba \"1.Dados Gerais\"");
    case 6: return QStringLiteral("Informe o Dígito Verificador da Conta Corrente na Tabela de Contas Correntes, aba \"1.Dados Gerais\"");
    case 7: return QStringLiteral("Informe a Opção de Aceite na Tabela de Contas Correntes, aba \"2.Cobrança Bancária\"");
    case 8: return QStringLiteral("Informe o Local de Pagamento na Tabela de Contas Correntes, aba \"3.Boleto Bancário\"");
    case 9: return QStringLiteral("Informe a Parte Variável do Nosso Número na Tabela de Contas Correntes, aba \"3.Boleto Bancário\"");
    case 10: return QStringLiteral("Informe o Nome do Banco na Tabela de Contas Correntes, aba \"1.Dados Gerais\"");
    case 11:
        return QStringLiteral("Para fazer a Impressão do Boleto pela Zodurad selecione esta opção no cadastro desta Conta Corrente"
                              " (\"Opção para Impressão do Boleto\", aba \"3.Boleto Bancário\").");
    case 12: return QStringLiteral("Informe o Modelo de Cobrança na Tabela de Contas Correntes, aba \"2.Cobrança Bancária\"");
    default: return QString();
    }
}

int ValidaContaBoleto(Database& db, int idConta, bool ordemDosCodigos)
{
    Transaction tr(&db, Transaction::EndAction::Rollback);
    Rows r = platform::db::firstRow(tr,
                                    QStringLiteral("select CD_BANCO, DV_BANCO, CD_AGENCIA, DV_AGENCIA, CD_CONTA, DV_CONTA,"
                                                   " CD_EDI_IDENTIFICACAO, ID_BANCO, ID_MODELO_COB_BANCO, ST_IMPRIME_BOLETO,"
                                                   " DS_LOCAL_PAGTO, NO_PROXIMO_NUM from CAD_CONTA where ID_CONTA = :c"),
                                    {{QStringLiteral("c"), idConta}});
    if (r.eof())
        return 1;
    auto vazio = [&r](const char* c) { return r[c].isNull() || r[c].asString().trimmed().isEmpty(); };
    if (vazio("CD_BANCO"))
        return 1;
    if (vazio("DV_BANCO"))
        return 2;
    if (vazio("CD_AGENCIA"))
        return 3;
    if (vazio("DV_AGENCIA") && r["CD_BANCO"].asString().trimmed() != QLatin1String("341"))
        return 4;
    if (vazio("CD_CONTA"))
        return 5;
    if (vazio("DV_CONTA"))
        return 6;
    if (vazio("CD_EDI_IDENTIFICACAO"))
        return 7;
    if (vazio("DS_LOCAL_PAGTO"))
        return 8;
    const bool imprime = r["ST_IMPRIME_BOLETO"].asString().trimmed() == QLatin1String("E");
    if (ordemDosCodigos) {
        if (vazio("NO_PROXIMO_NUM"))
            return 9;
        if (vazio("ID_BANCO"))
            return 10;
        if (!imprime)
            return 11;
    } else {
        if (!imprime)
            return 11;
        if (vazio("ID_BANCO"))
            return 10;
        if (vazio("NO_PROXIMO_NUM"))
            return 9;
    }
    if (vazio("ID_MODELO_COB_BANCO"))
        return 12;
    return 0;
}

int ModeloCobrancaConta(Database& db, int idConta)
{
    return ibLe<int>(db,
                     QStringLiteral("select mcb.ID_MODELO_COB_BANCO from CAD_CONTA cc join FIX_MODELO_COB_BANCO mcb"
                                    " on mcb.ID_MODELO_COB_BANCO = cc.ID_MODELO_COB_BANCO where cc.ID_CONTA = :c"),
                     {{QStringLiteral("c"), idConta}}, 0);
}

bool IncluiNotaFiscalInstrucoes(Database& db, int idFinanceiro, int idNfComercio, const QString& recusa)
{
    if (ibDuplicadoPendente(db, idNfComercio))
        refuse(recusa.isEmpty() ? QStringLiteral("Não permite imprimir os boletos sem estarem impressos os documentos duplicados "
                                                 "a partir do documento de origem.")
                                : recusa);
    Transaction tr(&db, Transaction::EndAction::Rollback);
    Rows r = platform::db::firstRow(tr,
                                    QStringLiteral("select ID_DOC_DUPLICA1, ID_DOC_DUPLICA2 from MOV_NF_COMERCIO"
                                                   " where ID_NF_COMERCIO = :id"),
                                    {{QStringLiteral("id"), idNfComercio}});
    if (r.eof())
        return false;
    const int nfe = r[0].asInteger();
    const int nfse = r[1].asInteger();
    if (nfe <= 0 && nfse <= 0)
        return false;
    const QString instrucoes = platform::db::scalarOr<QString>(
        tr, QStringLiteral("select DS_EDI_INSTRUCOES_COBRANCA from MOV_FINANCEIRO where ID_FINANCEIRO = :id"),
        {{QStringLiteral("id"), idFinanceiro}}, QString());
    auto numero = [&tr](int id) {
        return platform::db::scalarOr<QString>(tr, QStringLiteral("select NR_NOTA_FISCAL from MOV_NF_COMERCIO where ID_NF_COMERCIO = :id"),
                                               {{QStringLiteral("id"), id}}, QString())
            .trimmed();
    };
    QString acrescimo;
    if (nfe > 0 && !instrucoes.contains(QLatin1String("NF-e")))
        acrescimo += QStringLiteral("; NF-e: ") + numero(nfe);
    if (nfse > 0 && !instrucoes.contains(QLatin1String("NFS-e")))
        acrescimo += QStringLiteral("; NFS-e: ") + numero(nfse);
    if (acrescimo.isEmpty())
        return false;
    ibGrava(db, QStringLiteral("update MOV_FINANCEIRO set DS_EDI_INSTRUCOES_COBRANCA = :t where ID_FINANCEIRO = :id"),
            {{QStringLiteral("t"), instrucoes + acrescimo}, {QStringLiteral("id"), idFinanceiro}});
    return true;
}

void VerificaBoletoTitulo(Database& db, int idFinanceiro)
{
    Rows r;
    {
        Transaction tr(&db, Transaction::EndAction::Rollback);
        Rows t = platform::db::firstRow(tr,
                                        QStringLiteral("select ID_PESSOA, ID_EMPRESA, ID_NF_COMERCIO, ID_TP_MOV_FINANC, DT_BAIXA,"
                                                       " ID_TP_PAGTO, ID_CONTA from MOV_FINANCEIRO where ID_FINANCEIRO = :id"),
                                        {{QStringLiteral("id"), idFinanceiro}});
        if (t.eof())
            refuse(QStringLiteral("O título %1 não foi encontrado: o boleto não pode ser gerado.").arg(idFinanceiro));
        r = std::move(t);
        const int idPessoa = r["ID_PESSOA"].asInteger();
        if (ibEnderecosCobranca(db, idPessoa) == 0)
            refuse(QStringLiteral("Informe o endereço de cobrança do cliente."));
        if (!platform::db::exists(tr,
                                  QStringLiteral("select 1 from CAD_END_PESSOA where ID_PESSOA = :e and ST_FATURA = 'S'"),
                                  {{QStringLiteral("e"), r["ID_EMPRESA"].asInteger()}}))
            refuse(QStringLiteral("Informe o endereço de faturamento da Nossa Zodurad."));
        const int idNf = r["ID_NF_COMERCIO"].asInteger();
        if (idNf != 0)
            IncluiNotaFiscalInstrucoes(db, idFinanceiro, idNf);
        if (ibContatosCobranca(db, idPessoa) > 1)
            refuse(QStringLiteral("Para impressão do boleto não pode ter mais de um Contato Financeiro no cadastro do cliente"));
        if (r["ID_TP_MOV_FINANC"].asInteger() != 2)
            refuse(QStringLiteral("Opção disponível apenas para Recebimentos"));
        if (!r["DT_BAIXA"].isNull())
            refuse(QStringLiteral("Opção disponível apenas para Contas a Receber"));
        if (!finance::formaPagtoBoleto(r["ID_TP_PAGTO"].asInteger()))
            refuse(QStringLiteral("Opção disponível apenas para recebimento com Boleto Bancário"));
        const int idConta = r["ID_CONTA"].asInteger();
        if (idConta == 0)
            refuse(QStringLiteral("Informe a Conta para Crédito"));
        if (ModeloCobrancaConta(db, idConta) == 0)
            refuse(QStringLiteral("Informe o Modelo de Cobrança da Conta para Crédito"));
    }
}

bool GeraBoletoModelo(Database& db, int idFinanceiro, TituloRegistro& titulo)
{
    const int idConta = ibLe<int>(db, QStringLiteral("select ID_CONTA from MOV_FINANCEIRO where ID_FINANCEIRO = :id"),
                                  {{QStringLiteral("id"), idFinanceiro}}, 0);
    if (const int codigo = ValidaContaBoleto(db, idConta))
        refuse(MensagemContaBoleto(codigo));
    const int modelo = ModeloCobrancaConta(db, idConta);
    if (!modeloComBoleto(modelo))
        return false;
    Boleto b = CarregaBoleto(db, idFinanceiro);
    MontaBoleto(db, b);
    titulo = PreencheTitulo(db, b);
    // Model 3 keeps the nosso número as printed as the collection number.
    if (modelo == 3)
        ibGrava(db, QStringLiteral("update MOV_FINANCEIRO set NO_DOC_COBRANCA = :n where ID_FINANCEIRO = :id"),
                {{QStringLiteral("n"), b.nossoNumero}, {QStringLiteral("id"), idFinanceiro}});
    return true;
}

QString NomeBoleto(Database& db, int idFinanceiro)
{
    Transaction tr(&db, Transaction::EndAction::Rollback);
    Rows r = platform::db::firstRow(tr,
                                    QStringLiteral("select mf.NO_DOCUMENTO, pe.NM_PESQUISA, mf.DT_EMISSAO from MOV_FINANCEIRO mf"
                                                   " join CAD_PESSOA pe on pe.ID_PESSOA = mf.ID_PESSOA where mf.ID_FINANCEIRO = :id"),
                                    {{QStringLiteral("id"), idFinanceiro}});
    if (r.eof())
        return QString();
    return QStringLiteral("Boleto ") + RemoveCaracteresArquivo(r[0].asString().trimmed()) + QLatin1Char(' ') +
           RemoveCaracteresArquivo(r[1].asString().trimmed()) + QLatin1Char(' ') +
           r[2].asDate().toString(QStringLiteral("dd-MM-yyyy"));
}

// --- the batch form ---------------------------------------------------------------------

void LimpaMarcasBoleto(Database& db)
{
    ibGrava(db, QStringLiteral("update MOV_FINANCEIRO set ST_IMPRIMIR_BOLETO = 'N' where ST_IMPRIMIR_BOLETO = 'S'"), {});
}

void GravaMarcasBoleto(Database& db, const std::vector<TituloCobranca>& titulos)
{
    platform::db::inShortTransaction(db, [&](platform::db::Query& q) {
        for (const TituloCobranca& t : titulos)
            platform::db::exec(*q.transaction(),
                               QStringLiteral("update MOV_FINANCEIRO set ST_IMPRIMIR_BOLETO = :m where ID_FINANCEIRO = :id"),
                               {{QStringLiteral("m"), t.imprimir ? QStringLiteral("S") : QStringLiteral("N")},
                                {QStringLiteral("id"), t.idFinanceiro}});
        return 0;
    });
}

void ValidaFiltroCobranca(Database& db, const FiltroCobranca& f)
{
    if (f.idEmpresa == 0)
        refuse(QStringLiteral("Nossa Zodurad não informado !"));
    if (!f.inicial.isValid())
        refuse(QStringLiteral("Data inicial não informada !"));
    if (!f.final.isValid())
        refuse(QStringLiteral("Data final não informada !"));
    if (f.idConta == 0)
        refuse(QStringLiteral("Conta para cobrança não informada"));
    Transaction tr(&db, Transaction::EndAction::Rollback);
    Rows r = platform::db::firstRow(tr, QStringLiteral("select ID_MODELO_COB_BANCO, ST_IMPRIME_BOLETO from CAD_CONTA where ID_CONTA = :c"),
                                    {{QStringLiteral("c"), f.idConta}});
    if (!r.eof() && r[0].asInteger() == 3 && r[1].asString().trimmed() == QLatin1String("B"))
        refuse(QStringLiteral("Os Boletos desta Conta para Cobrança serão impressos pelo Banco"));
}

std::vector<TituloCobranca> ListaTitulosCobranca(Database& db, const FiltroCobranca& f)
{
    QString sql = QStringLiteral(
        "select mf.ID_FINANCEIRO, mf.ID_PESSOA, mf.DT_EMISSAO, mf.DT_VENCTO, mf.VL_BAIXA, mf.NO_DOCUMENTO, mf.ID_NF_COMERCIO,"
        " mf.NO_DOC_COBRANCA, pe.NM_PESQUISA from MOV_FINANCEIRO mf left join CAD_PESSOA pe on pe.ID_PESSOA = mf.ID_PESSOA"
        " where mf.ID_EMPRESA = :e and mf.DT_EMISSAO between :i and :f and mf.ID_TP_MOV_FINANC = 2 and ")
        + finance::condicaoFormaPagtoBoleto(QStringLiteral("mf.ID_TP_PAGTO"))
        + QStringLiteral(" and mf.VL_BAIXA > 0 and mf.DT_BAIXA is null and mf.ID_CONTA = :c");
    Params p{{QStringLiteral("e"), f.idEmpresa}, {QStringLiteral("i"), f.inicial}, {QStringLiteral("f"), f.final},
             {QStringLiteral("c"), f.idConta}};
    if (!f.mostrarImpressos)
        sql += QStringLiteral(" and (mf.NO_DOC_COBRANCA is null or mf.NO_DOC_COBRANCA = '')");
    if (f.idCliente != 0) {
        sql += QStringLiteral(" and mf.ID_PESSOA = :p");
        p.emplace_back(QStringLiteral("p"), f.idCliente);
    }
    if (f.idNfComercio != 0) {
        sql += QStringLiteral(" and mf.ID_NF_COMERCIO = :n");
        p.emplace_back(QStringLiteral("n"), f.idNfComercio);
    }
    sql += QStringLiteral(" order by mf.NO_DOCUMENTO");
    std::vector<TituloCobranca> lista;
    {
        Transaction tr(&db, Transaction::EndAction::Rollback);
        for (Rows r = platform::db::open(tr, sql, p); !r.eof(); r.next()) {
            TituloCobranca t;
            t.idFinanceiro = r[0].asInteger();
            t.idPessoa = r[1].asInteger();
            t.emissao = r[2].asDate();
            t.vencimento = r[3].asDate();
            t.valor = r[4].asDecimal();
            t.documento = r[5].asString().trimmed();
            t.idNfComercio = r[6].asInteger();
            t.noDocCobranca = r[7].asString();
            t.devedor = r[8].asString().trimmed();
            t.imprimir = true;
            lista.push_back(t);
        }
    }
    GravaMarcasBoleto(db, lista);
    return lista;
}

bool MarcarMostrarBoletosImpressos(Database& db, int idNfComercio)
{
    const int conta = ibLe<int>(db, QStringLiteral("select ID_CONTA from MOV_NF_COMERCIO where ID_NF_COMERCIO = :id"),
                                {{QStringLiteral("id"), idNfComercio}}, 0);
    // An operation without account has no titles of its own account.
    if (conta == 0)
        return false;
    return ibLe<int>(db,
                     QStringLiteral("select count(*) from MOV_FINANCEIRO where ID_NF_COMERCIO = :id and ")
                         + finance::condicaoFormaPagtoBoleto(QStringLiteral("ID_TP_PAGTO")) + QStringLiteral(" and ID_CONTA = :c"),
                     {{QStringLiteral("id"), idNfComercio}, {QStringLiteral("c"), conta}}, 0) >= 1;
}

FiltroCobranca FiltroDaOperacao(Database& db, int idNfComercio)
{
    FiltroCobranca f;
    f.idNfComercio = idNfComercio;
    Transaction tr(&db, Transaction::EndAction::Rollback);
    Rows r = platform::db::firstRow(tr,
                                    QStringLiteral("select ID_EMPRESA, DT_EMISSAO, ID_CONTA, ID_DESTINATARIO_REMETENTE"
                                                   " from MOV_NF_COMERCIO where ID_NF_COMERCIO = :id"),
                                    {{QStringLiteral("id"), idNfComercio}});
    if (r.eof())
        return f;
    f.idEmpresa = r[0].asInteger();
    f.inicial = f.final = r[1].asDate();
    f.idConta = r[2].asInteger();
    f.idCliente = r[3].asInteger();
    return f;
}

int EmpresaPadrao(Database& db)
{
    return ibLe<int>(db, QStringLiteral("select first 1 ID_EMPRESA from TAB_PARAMETRO"), {}, 0);
}

namespace {

ListaCobranca ibLista(Database& db, const QString& sql)
{
    ListaCobranca l;
    Transaction tr(&db, Transaction::EndAction::Rollback);
    for (Rows r = platform::db::open(tr, sql); !r.eof(); r.next())
        l.emplace_back(r[0].asInteger(), r[1].asString().trimmed());
    return l;
}

}  // namespace

ListaCobranca EmpresasCobranca(Database& db)
{
    return ibLista(db, QStringLiteral("select ID_PESSOA, NM_PESQUISA from CAD_PESSOA where CT_EMPRESA = 'S' order by NM_PESQUISA"));
}

ListaCobranca ContasCobranca(Database& db)
{
    return ibLista(db, QStringLiteral("select ID_CONTA, NM_CONTA from CAD_CONTA where ST_IMPRIME_BOLETO = 'E'"
                                      " and ID_MODELO_COB_BANCO is not null order by NM_CONTA"));
}

ListaCobranca ClientesCobranca(Database& db)
{
    return ibLista(db, QStringLiteral("select ID_PESSOA, NM_PESQUISA from CAD_PESSOA order by NM_PESSOA"));
}

QString EmailCobranca(Database& db, int idPessoa)
{
    return ibLe<QString>(db,
                         QStringLiteral("select first 1 NM_E_MAIL from CAD_CONTATO_PESSOA where ID_PESSOA = :p"
                                        " and ST_CONTATO_COBRANCA = 'S'"),
                         {{QStringLiteral("p"), idPessoa}}, QString())
        .trimmed();
}

QString NomeArquivoBoletos(const QString& nomeCliente, const QDateTime& agora)
{
    return RemoveCaracteresArquivo(RemoveAcentos(QStringLiteral("Boletos - ") + nomeCliente.trimmed() + QStringLiteral(" - ") +
                                                 agora.toString(QStringLiteral("yyyyMMddhhmmss"))));
}

QString EnvioBoletos::anexo() const { return pastaEmail + QStringLiteral("Anexos/") + nomeArquivo + QStringLiteral(".pdf"); }
QString EnvioBoletos::saida() const { return pastaEmail + QStringLiteral("Caixa de Saída/") + nomeArquivo + QStringLiteral(".cfe"); }

EnvioBoletos PreparaEnvioBoletos(Database& db, int idEmpresa, int idCliente, const QDateTime& agora)
{
    EnvioBoletos e;
    e.pastaEmail = ibLe<QString>(db, QStringLiteral("select first 1 NM_PASTA_EMAIL from TAB_PARAMETRO"), {}, QString()).trimmed();
    if (e.pastaEmail.isEmpty())
        refuse(QStringLiteral("Informe a Pasta para controle de e-mail nas configurações gerais do sistema."));
    e.pastaEmail = platform::nativePath(e.pastaEmail);
    if (!e.pastaEmail.endsWith(QLatin1Char('/')))
        e.pastaEmail += QLatin1Char('/');
    const QString corpo = e.pastaEmail + QStringLiteral("Textos/Email Boletos.txt");
    if (!QFileInfo::exists(corpo))
        refuse(QStringLiteral("Não foi encontrado o arquivo. ") + corpo + QStringLiteral("contendo o texto do corpo do Email."));
    if (idCliente == 0)
        refuse(QStringLiteral("Indique o Cliente para envio do e-mail"));
    auto email = [&db](int pessoa, const char* coluna) {
        // The column comes from the two flags below.
        return ibLe<QString>(db,
                             QStringLiteral("select first 1 NM_E_MAIL from CAD_CONTATO_PESSOA where ID_PESSOA = :p and %1 = 'S'")
                                 .arg(QLatin1String(coluna)),
                             {{QStringLiteral("p"), pessoa}}, QString())
            .trimmed();
    };
    e.remetente = email(idEmpresa, "ST_EMAIL_PRINCIPAL");
    e.destinatario = email(idCliente, "ST_CONTATO_COBRANCA");
    if (e.destinatario.isEmpty())
        refuse(QStringLiteral("Informe o e-mail do financeiro no cadastro do cliente"));
    const QString nome = ibLe<QString>(db, QStringLiteral("select NM_PESQUISA from CAD_PESSOA where ID_PESSOA = :p"),
                                       {{QStringLiteral("p"), idCliente}}, QString());
    e.nomeArquivo = NomeArquivoBoletos(nome, agora);
    return e;
}

void CriaPastasEmail(const EnvioBoletos& e)
{
    for (const QString& pasta : {QStringLiteral("Anexos"), QStringLiteral("Caixa de Saída")})
        if (!QDir().mkpath(e.pastaEmail + pasta))
            refuse(QStringLiteral("Não pode ser Criado o Diretório ") + e.pastaEmail + pasta);
}

void GravaSaidaBoletos(const EnvioBoletos& e)
{
    GravaEmailSaida(e.pastaEmail, QStringLiteral("Caixa de Saída/"), e.nomeArquivo, e.remetente, e.destinatario, e.remetente,
                    e.nomeArquivo, QString(), QString(), QStringLiteral(".pdf"), QStringLiteral("Email Boletos"));
}

LoteBoletos GeraBoletosLote(Database& db, int idConta, std::vector<TituloCobranca>& titulos, bool impressao)
{
    if (const int codigo = ValidaContaBoleto(db, idConta, true))
        refuse(MensagemContaBoleto(codigo));
    LoteBoletos lote;
    if (titulos.empty())
        return lote;
    const int modelo = ModeloCobrancaConta(db, idConta);
    const QString fim = QStringLiteral("\rO Boleto não será impresso.");
    for (TituloCobranca& t : titulos) {
        if (!t.imprimir)
            continue;
        // The checks of a printed boleto; an e-mail run alone sends without them.
        QString recusa;
        if (impressao && ibEnderecosCobranca(db, t.idPessoa) == 0)
            recusa = QStringLiteral("O Endereço de cobrança do cliente ") + t.devedor + QStringLiteral(" não foi encontrado.") + fim;
        else if (impressao && ibContatosCobranca(db, t.idPessoa) > 1)
            recusa = QStringLiteral("Existe mais de um Contato Financeiro para o cliente ") + t.devedor + QLatin1Char('.') + fim;
        else if (impressao && t.idNfComercio != 0 && ibDuplicadoPendente(db, t.idNfComercio))
            recusa = QStringLiteral("Não permite imprimir o boleto do documento ") + t.documento +
                     QStringLiteral(" sem estarem impressos os documentos duplicados a partir do documento de origem.") + fim;
        if (!recusa.isEmpty()) {
            platform::ui::showWarning(recusa);
            t.imprimir = false;
            ibGrava(db, QStringLiteral("update MOV_FINANCEIRO set ST_IMPRIMIR_BOLETO = 'N' where ID_FINANCEIRO = :id"),
                    {{QStringLiteral("id"), t.idFinanceiro}});
        }
        // The invoice numbers go into the instructions of every title of an
        // operation, also of one just unmarked.
        if (t.idNfComercio != 0 && (t.imprimir || !ibDuplicadoPendente(db, t.idNfComercio)))
            IncluiNotaFiscalInstrucoes(db, t.idFinanceiro, t.idNfComercio);
        if (!t.imprimir || !modeloComBoleto(modelo))
            continue;
        // A refusal while a boleto is built ends the run: the titles numbered
        // before keep their numbers, and nothing is printed or sent.
        Boleto b = CarregaBoleto(db, t.idFinanceiro, impressao ? ContatoCobranca::UmSo : ContatoCobranca::OPrimeiro);
        MontaBoleto(db, b);
        lote.titulos.push_back(PreencheTitulo(db, b, false));
        if (modelo == 3)
            ibGrava(db, QStringLiteral("update MOV_FINANCEIRO set NO_DOC_COBRANCA = :n where ID_FINANCEIRO = :id"),
                    {{QStringLiteral("n"), b.nossoNumero}, {QStringLiteral("id"), t.idFinanceiro}});
    }
    return lote;
}

}  // namespace banking
