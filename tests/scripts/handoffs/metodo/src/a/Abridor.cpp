// A shortcut runs a plain method by name, and a slot.
void abre(QWidget* tela)
{
    QMetaObject::invokeMethod(tela, "OpcaoMenu", Q_ARG(int, 1), Q_ARG(int, 2));
    QMetaObject::invokeMethod(tela, "pesquisa");
}
